/*
 * Draws long event streams from a seeded Monkey and checks them as statistics or against exact
 * geometry. Most tests go through stream(), which builds a new Monkey for each call, so a result
 * depends on its arguments alone. The last test instead calls next() itself and feeds each drag
 * back into the targets it shows. Positions are in a frame of 1024 by 768 units with y pointing
 * up. Since the streams are random but repeatable, the bounds are loose shares and minimum counts,
 * and a change in how random numbers are drawn can shift them.
 */
#include "platform/app/Monkey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/app/Script.h"

using platform::Monkey;
using platform::MonkeyEvent;
using platform::Rect;
using Kind = MonkeyEvent::Kind;

namespace {

std::vector<MonkeyEvent> stream(std::uint32_t seed, int count, const std::vector<Rect>& targets,
                                Monkey::Mix mix = Monkey::Mix()) {
    Monkey monkey(seed, {"ScaleMyView", "saveShareCallback"}, mix);
    std::vector<MonkeyEvent> events;
    for (int i = 0; i < count; ++i) events.push_back(monkey.next(targets));
    return events;
}

std::vector<std::string> lines(const std::vector<MonkeyEvent>& events) {
    std::vector<std::string> out;
    for (const auto& event : events) out.push_back(event.line());
    return out;
}

// Covers the raw finger events only. Tap and Drag are whole gestures and do not change the finger
// state that the mix test tracks.
bool isTouch(Kind kind) { return kind == Kind::Down || kind == Kind::Move || kind == Kind::Up; }

const std::vector<Rect> kTargets = {Rect(500, 180, 80, 40), Rect(20, 700, 30, 30)};

} // namespace

TEST(MonkeyTest, SameSeedSameStreamAndAnotherSeedAnother) {
    const auto first = lines(stream(7, 5000, kTargets));
    EXPECT_EQ(first, lines(stream(7, 5000, kTargets)));
    EXPECT_NE(first, lines(stream(8, 5000, kTargets)));
    // The stream follows what it is shown: other targets, other taps.
    EXPECT_NE(first, lines(stream(7, 5000, {Rect(0, 0, 10, 10)})));
}

TEST(MonkeyTest, MixFollowsTheWeightsAndHoldsTheHostileCases) {
    Monkey::Mix mix;
    // One unit moves from wait to draw so that draws occur while the weights still total the
    // hundred that share() relies on.
    mix.wait -= 1;
    mix.draw = 1;
    const auto events = stream(3, 40000, kTargets, mix);
    std::map<Kind, int> counts;
    int aimed = 0, lonelyMoves = 0, lonelyUps = 0, doubleDowns = 0, noArgument = 0, emptyArgument = 0,
        unknownMethod = 0, longWaits = 0;
    bool fingerDown = false;
    for (const auto& event : events) {
        ++counts[event.kind];
        aimed += event.aimed;
        if (event.kind == Kind::Wait && event.numbers[0] >= 10) ++longWaits;
        if (event.kind == Kind::Host) {
            // An absent argument and an empty one are different host calls, so each is counted by
            // itself.
            noArgument += !event.argument;
            emptyArgument += event.argument && event.argument->empty();
            unknownMethod += event.method == Monkey::kUnknownMethod;
        }
        if (!isTouch(event.kind)) continue;
        if (event.kind == Kind::Move && !fingerDown) ++lonelyMoves;
        if (event.kind == Kind::Up && !fingerDown) ++lonelyUps;
        if (event.kind == Kind::Down && fingerDown) ++doubleDowns;
        // A Move also marks the finger as down. After an Up, the sequence Move, Move, Down
        // therefore counts one lonely move and one double down, not two lonely moves.
        fingerDown = event.kind != Kind::Up;
    }
    const double total = 100;  // the default weights add up to a hundred
    auto share = [&](Kind kind) { return counts[kind] / static_cast<double>(events.size()) * total; };
    EXPECT_NEAR(share(Kind::Tap), mix.aimedTap + mix.tap, 2);
    EXPECT_NEAR(aimed / static_cast<double>(events.size()) * total, mix.aimedTap, 2);
    // Three weights, drag, swipe and reach, all come out as Drag events, so only their sum can be
    // compared.
    EXPECT_NEAR(share(Kind::Drag), mix.drag + mix.swipe + mix.reach, 1.5);
    EXPECT_NEAR(share(Kind::Wait), mix.wait, 1.5);
    EXPECT_NEAR(share(Kind::Back), mix.back, 1);
    // The rarer kinds need only turn up: more than 100 in 40000 events is a quarter of a percent.
    for (Kind kind : {Kind::Down, Kind::Move, Kind::Up, Kind::Background, Kind::Foreground, Kind::Host, Kind::Draw})
        EXPECT_GT(counts[kind], 100) << static_cast<int>(kind);
    for (int found : {lonelyMoves, lonelyUps, doubleDowns, noArgument, emptyArgument, unknownMethod, longWaits})
        EXPECT_GT(found, 10);
}

TEST(MonkeyTest, ComesBackFromTheBackgroundSoon) {
    const auto events = stream(11, 20000, kTargets);
    std::size_t longest = 0, since = 0;
    bool away = false;
    for (const auto& event : events) {
        // Only the first Background of a run resets the count. Background, Tap, Background,
        // Foreground gives 3, because the event that leaves is counted and the one that returns is
        // not.
        if (event.kind == Kind::Background && !away) away = true, since = 0;
        if (event.kind == Kind::Foreground) away = false;
        if (away) longest = std::max(longest, ++since);
    }
    EXPECT_LT(longest, 60u) << "events in a row with the app in the background";
}

TEST(MonkeyTest, AimedTapsLandInsideTheTargetsPartInTheFrame) {
    struct Case {
        const char* what;
        std::vector<Rect> targets;
        Rect inside;  // where every aimed tap must land
    };
    // Expected boxes are the targets clipped to the frame. The one at 1000, 740 keeps 1024 - 1000
    // = 24 across and 768 - 740 = 28 up.
    const std::vector<Case> cases = {
        {"one box", {Rect(500, 180, 80, 40)}, Rect(500, 180, 80, 40)},
        {"a box across the left and bottom edges", {Rect(-50, -20, 100, 60)}, Rect(0, 0, 50, 40)},
        {"a box across the right and top edges", {Rect(1000, 740, 300, 300)}, Rect(1000, 740, 24, 28)},
        {"a box off screen is never aimed at", {Rect(1500, 100, 50, 50), Rect(10, 10, 5, 5)}, Rect(10, 10, 5, 5)},
    };
    for (const Case& c : cases) {
        int aimed = 0;
        for (const auto& event : stream(5, 3000, c.targets)) {
            if (!event.aimed) continue;
            ++aimed;
            ASSERT_EQ(event.kind, Kind::Tap);
            EXPECT_TRUE(c.inside.containsPoint({static_cast<float>(event.numbers[0]), static_cast<float>(event.numbers[1])}))
                << c.what << ": " << event.line();
        }
        // Without a minimum, a stream with no aimed taps would pass the loop unchecked. The
        // off-screen case must reach it too, so its hidden box may not use up the aimed taps.
        EXPECT_GT(aimed, 900) << c.what;
    }
    int aimed = 0;
    for (const auto& event : stream(5, 3000, {Rect(2000, 2000, 10, 10)})) aimed += event.aimed;
    EXPECT_EQ(aimed, 0) << "with nothing on screen to aim at, taps fall anywhere";
}

// A reaching swipe drags from a margin by the offset that brings the target's middle to the frame's
// middle, no further than one stroke between the margins (82 units from the sides, 61 from top and bottom).
TEST(MonkeyTest, ReachingSwipesDragTowardWhatLiesOutsideTheFrame) {
    struct Case {
        const char* what;
        Rect target;
        double x1, x2;  // the stroke's ends across
        double y1, y2;  // and up
    };
    // For the first case the target's middle is at 1150, which is 638 right of the frame's middle
    // at 512, so the stroke runs from 942 to 942 - 638 = 304. The far one would need 3538 but
    // stops at the other margin, 82. In the last case the middle is 534 below 384, hence 61 + 534.
    const Case cases[] = {
        {"a picture off to the right", Rect(1100, 300, 100, 100), 942, 304, 0, 0},
        {"one far to the right: one stroke's worth", Rect(4000, 300, 100, 100), 942, 82, 0, 0},
        {"one off to the left", Rect(-300, 300, 100, 100), 82, 844, 0, 0},
        {"one below and to the left", Rect(-300, -200, 100, 100), 82, 844, 61, 61 + 534},
    };
    // The values fill Mix by position and the fifth is the reach weight. Adding or reordering
    // fields in Mix changes what this line selects.
    const Monkey::Mix onlyReach{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const Case& c : cases) {
        // The second target already lies inside the frame, so a reaching stroke must pass it over.
        for (const auto& event : stream(2, 50, {c.target, Rect(100, 100, 50, 50)}, onlyReach)) {
            ASSERT_EQ(event.kind, Kind::Drag) << c.what;
            const auto& n = event.numbers;
            EXPECT_EQ(n[0], c.x1) << c.what << ": " << event.line();
            EXPECT_EQ(n[2], c.x2) << c.what << ": " << event.line();
            // Zero marks a case with no vertical offset. The stroke's height is then left open,
            // and only its two ends must agree.
            if (c.y1 != 0) {
                EXPECT_EQ(n[1], c.y1) << c.what << ": " << event.line();
                EXPECT_EQ(n[3], c.y2) << c.what << ": " << event.line();
            } else {
                EXPECT_EQ(n[1], n[3]) << c.what << ": a straight stroke across: " << event.line();
            }
        }
    }
}

// Every event but a draw (and a host call with an empty argument, which a script line cannot hold) is
// a script line that plays back as the very command the monkey played, within the script's bounds.
TEST(MonkeyTest, EventLinesReadBackAsTheSameScriptCommands) {
    int checked = 0;
    for (const auto& event : stream(9, 5000, kTargets)) {
        if (event.kind == Kind::Draw || (event.argument && event.argument->empty())) continue;
        const auto parsed = platform::Script::parse(event.line() + "\n", "monkey");
        ASSERT_TRUE(parsed.ok()) << event.line() << ": " << parsed.error;
        ASSERT_EQ(parsed.commands.size(), 1u);
        const auto expected = event.command();
        EXPECT_EQ(parsed.commands[0].kind, expected.kind) << event.line();
        // The numbers are compared exactly, so line() has to print enough digits for parsing to
        // give back the same doubles.
        EXPECT_EQ(parsed.commands[0].numbers, expected.numbers) << event.line();
        EXPECT_EQ(parsed.commands[0].text, expected.text) << event.line();
        EXPECT_EQ(parsed.commands[0].argument, expected.argument) << event.line();
        ++checked;
    }
    EXPECT_GT(checked, 4000);
}

// A world wider than the window that scrolls with the finger, with one thing to touch far to the
// right: the monkey strokes toward it until it is on screen, then taps it.
TEST(MonkeyTest, GoalFarOutsideIsStrokedIntoTheFrameAndTapped) {
    int allEvents = 0;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Monkey monkey(seed, {});
        double scroll = 0;
        int tapsOnIt = 0, events = 0;
        for (; events < 3000 && tapsOnIt == 0; ++events) {
            const Rect station(static_cast<float>(3500 + scroll), 300, 120, 120);
            const MonkeyEvent event = monkey.next({station, Rect(40, 40, 60, 60)});
            // A drag moves the world by its end minus its start. Three full strokes from 942 to 82
            // scroll by -2580 and bring the station from 3500 to 920, partly inside the frame. The
            // clamp stops at -3400, where it stands at 100.
            if (event.kind == Kind::Drag) scroll = std::clamp(scroll + event.numbers[2] - event.numbers[0], -3400.0, 0.0);
            if (event.kind == Kind::Tap &&
                station.containsPoint({static_cast<float>(event.numbers[0]), static_cast<float>(event.numbers[1])}))
                ++tapsOnIt;
        }
        EXPECT_GT(tapsOnIt, 0) << "seed " << seed << ": the far target was never tapped";
        // Sums over the five seeds, so the bound of 150 below allows 30 events for each on
        // average.
        allEvents += events;
    }
    // Strokes now and then in any direction get there too, in about three times as many events.
    EXPECT_LT(allEvents, 150);
}
