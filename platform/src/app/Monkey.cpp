#include "platform/app/Monkey.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using Kind = MonkeyEvent::Kind;

constexpr double kWidth = Script::kReferenceWidth;
constexpr double kHeight = Script::kReferenceHeight;
constexpr double kReachMargin = 0.08;  // a reaching swipe keeps this share of the frame from its edges
constexpr int kGoalStrokes = 6;        // strokes toward a goal before the monkey gives it up

} // namespace

Monkey::Monkey(std::uint32_t seed, std::vector<std::string> hostMethods, Mix mix)
    : state_(seed), hostMethods_(std::move(hostMethods)), mix_(mix) {
    hostMethods_.push_back(kUnknownMethod);
}

const std::vector<std::string>& Monkey::hostileArguments() {
    static const std::vector<std::string> arguments = {
        "",     "0",        "-1",          "1",           "89",          "100000",
        "2147483647",       "-2147483648", "2147483648",  "9223372036854775807",
        "18446744073709551615",            "99999999999999999999999",    "1e308",
        "-1e308",           "1e-320",      "nan",         "inf",         "-inf",
        "0x10", "abc",      "12abc",       "+5",          "3.75",
    };
    return arguments;
}

// SplitMix64: a whole 64-bit state stepped by a constant and mixed; good enough for a test stream
// and the same everywhere.
std::uint64_t Monkey::nextBits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Monkey::below(std::uint64_t n) { return n == 0 ? 0 : nextBits() % n; }

double Monkey::hundredths(double low, double high) {
    const auto first = static_cast<std::int64_t>(std::ceil(low * 100));
    const auto last = static_cast<std::int64_t>(std::floor(high * 100));
    if (last <= first) return static_cast<double>(first) / 100;
    return static_cast<double>(first + static_cast<std::int64_t>(below(static_cast<std::uint64_t>(last - first + 1)))) /
           100;
}

Monkey::Slot Monkey::pickSlot() {
    const std::pair<int, Slot> weights[] = {
        {mix_.aimedTap, Slot::AimedTap}, {mix_.tap, Slot::Tap},       {mix_.drag, Slot::Drag},
        {mix_.swipe, Slot::Swipe},       {mix_.reach, Slot::Reach},       {mix_.down, Slot::Down},     {mix_.move, Slot::Move},
        {mix_.up, Slot::Up},             {mix_.back, Slot::Back},     {mix_.background, Slot::Background},
        {mix_.foreground, Slot::Foreground}, {mix_.host, Slot::Host}, {mix_.wait, Slot::Wait},
        {mix_.draw, Slot::Draw},
    };
    int total = 0;
    for (const auto& [weight, slot] : weights) total += std::max(weight, 0);
    auto roll = static_cast<int>(below(static_cast<std::uint64_t>(total)));
    for (const auto& [weight, slot] : weights) {
        if (roll < std::max(weight, 0)) return slot;
        roll -= std::max(weight, 0);
    }
    return Slot::Wait;
}

MonkeyEvent Monkey::next(const std::vector<Rect>& targets) {
    MonkeyEvent event = pick(targets);
    if (event.kind == Kind::Background) inBackground_ = true;
    if (event.kind == Kind::Foreground) inBackground_ = false;
    return event;
}

MonkeyEvent Monkey::pick(const std::vector<Rect>& targets) {
    // A child comes back to the app soon: in the background the app stands still, and a stream that
    // stayed there would test nothing.
    if (inBackground_ && below(4) == 0) return plain(Kind::Foreground);
    // The same list of targets is the same scene (scrolled, perhaps): the goal is still there.
    if (goal_ && goal_->listSize != targets.size()) goal_.reset();
    if (goal_ && below(3) == 0) {
        if (std::optional<MonkeyEvent> step = pursueGoal(targets)) return *step;
    }
    switch (pickSlot()) {
        case Slot::AimedTap: return aimedTap(targets);
        case Slot::Tap: return point(Kind::Tap);
        case Slot::Drag: return drag(false);
        case Slot::Swipe: return drag(true);
        case Slot::Reach: return reach(targets);
        case Slot::Down: return point(Kind::Down);
        case Slot::Move: return point(Kind::Move);
        case Slot::Up: return point(Kind::Up);
        case Slot::Back: return plain(Kind::Back);
        case Slot::Background: return plain(Kind::Background);
        case Slot::Foreground: return plain(Kind::Foreground);
        case Slot::Host: return hostCall();
        case Slot::Wait: return wait();
        case Slot::Draw: return plain(Kind::Draw);
    }
    return wait();
}

MonkeyEvent Monkey::plain(Kind kind) {
    MonkeyEvent event;
    event.kind = kind;
    return event;
}

MonkeyEvent Monkey::point(Kind kind) {
    MonkeyEvent event = plain(kind);
    event.numbers = {hundredths(0, kWidth), hundredths(0, kHeight)};
    return event;
}

// The part of a box inside the frame; none when no point of it with hundredths lies inside.
std::optional<Rect> Monkey::partInFrame(const Rect& box) {
    const double left = std::max<double>(box.minX(), 0), right = std::min<double>(box.maxX(), kWidth);
    const double bottom = std::max<double>(box.minY(), 0), top = std::min<double>(box.maxY(), kHeight);
    if (std::ceil(left * 100) > std::floor(right * 100) || std::ceil(bottom * 100) > std::floor(top * 100))
        return std::nullopt;
    return Rect(static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
                static_cast<float>(top - bottom));
}

MonkeyEvent Monkey::tapInside(const Rect& part) {
    MonkeyEvent event = plain(Kind::Tap);
    event.numbers = {hundredths(part.minX(), part.maxX()), hundredths(part.minY(), part.maxY())};
    event.aimed = true;
    return event;
}

// A point of a target's part inside the frame; a target wholly outside it counts as none.
MonkeyEvent Monkey::aimedTap(const std::vector<Rect>& targets) {
    std::vector<Rect> inside;
    for (const Rect& box : targets)
        if (std::optional<Rect> part = partInFrame(box)) inside.push_back(*part);
    if (inside.empty()) return point(Kind::Tap);
    return tapInside(inside[below(inside.size())]);
}

// A drag between two points, or a swipe: a long horizontal stroke, the way a child scrolls.
MonkeyEvent Monkey::drag(bool horizontal) {
    MonkeyEvent event = plain(Kind::Drag);
    const double x1 = hundredths(0, kWidth), y1 = hundredths(0, kHeight);
    if (horizontal) {
        const double x2 = x1 < kWidth / 2 ? hundredths(x1 + 300, kWidth) : hundredths(0, x1 - 300);
        event.numbers = {x1, y1, x2, y1, hundredths(0.15, 0.8)};
    } else {
        event.numbers = {x1, y1, hundredths(0, kWidth), hundredths(0, kHeight), hundredths(0.02, 1)};
    }
    return event;
}

// One axis of a reaching swipe: along an axis where the box lies outside the frame, from a margin by
// the offset that brings its middle to the frame's middle, as far as one stroke inside the margins
// goes; along the other, a straight stroke at any point.
std::pair<double, double> Monkey::reachAlong(double low, double high, double side) {
    const double margin = std::round(side * kReachMargin), most = side - 2 * margin;
    if (high >= 0 && low <= side) {
        const double at = hundredths(margin, side - margin);
        return {at, at};
    }
    const double shift = std::clamp(std::round(side / 2 - (low + high) / 2), -most, most);
    const double from = shift > 0 ? margin : side - margin;
    return {from, from + shift};
}

// Picks a target outside the frame as the goal, and takes the first stroke toward it.
MonkeyEvent Monkey::reach(const std::vector<Rect>& targets) {
    std::vector<std::size_t> outside;
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (!partInFrame(targets[i])) outside.push_back(i);
    if (outside.empty()) return drag(true);
    const std::size_t index = outside[below(outside.size())];
    goal_ = Goal{index, targets.size(), kGoalStrokes - 1};
    return strokeToward(targets[index]);
}

// The next step toward the goal: a tap on it once it is in the frame, else another stroke, until the
// strokes run out (a scene that does not scroll that way).
std::optional<MonkeyEvent> Monkey::pursueGoal(const std::vector<Rect>& targets) {
    const Rect& box = targets[goal_->index];
    if (std::optional<Rect> part = partInFrame(box)) {
        goal_.reset();
        return tapInside(*part);
    }
    if (goal_->strokesLeft-- <= 0) {
        goal_.reset();
        return std::nullopt;
    }
    return strokeToward(box);
}

MonkeyEvent Monkey::strokeToward(const Rect& box) {
    const auto [x1, x2] = reachAlong(box.minX(), box.maxX(), kWidth);
    const auto [y1, y2] = reachAlong(box.minY(), box.maxY(), kHeight);
    MonkeyEvent event = plain(Kind::Drag);
    event.numbers = {x1, y1, x2, y2, hundredths(0.3, 0.8)};
    return event;
}

MonkeyEvent Monkey::hostCall() {
    MonkeyEvent event = plain(Kind::Host);
    event.method = hostMethods_[below(hostMethods_.size())];
    const auto& arguments = hostileArguments();
    // One call in five has no argument at all.
    const std::uint64_t pick = below(arguments.size() + arguments.size() / 4);
    if (pick < arguments.size()) event.argument = arguments[pick];
    return event;
}

// Mostly short waits; now and then long enough for a level's clock to run out and its board to show.
MonkeyEvent Monkey::wait() {
    MonkeyEvent event = plain(Kind::Wait);
    const std::uint64_t roll = below(100);
    event.numbers = {roll < 85 ? hundredths(0.05, 2) : roll < 97 ? hundredths(2, 10) : hundredths(10, 70)};
    return event;
}

} // namespace platform
