#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/MonkeyEvent.h"
#include "platform/base/Geometry.h"

namespace platform {

// Relative weights of the kinds of event in the monkey's stream (the defaults add up to 100). A draw
// renders the frame off screen, so that drawing meets what the hostile host calls leave behind.
struct MonkeyMix {
    int aimedTap = 40, tap = 10, drag = 8, swipe = 4, reach = 4, down = 5, move = 5, up = 5, back = 3,
        background = 1, foreground = 1, host = 3, wait = 10, draw = 1;
};

// The monkey's seeded random stream of events: taps, drags, one finger's downs, moves and lifts on
// their own (so moves and lifts without a down, and two downs in a row, come up), Back,
// background and foreground, host calls with hostile arguments, waits and draws. About half the taps
// aim inside the boxes of what the running scene offers to touch, and some swipes reach for what lies
// beyond the window's edges (they drag a scrolling scene toward it), so that the stream walks through
// the scenes rather than tapping the sky.
//
// The stream depends only on the seed and on the targets given to each call: the generator has its own
// state (not the program's Random, which the app draws from), and all of its arithmetic is integer or
// exactly rounded, so the same seed gives the same stream in every build.
class Monkey {
public:
    using Mix = MonkeyMix;

    // `hostMethods`: the native methods the host may call; the stream adds one nobody registered.
    Monkey(std::uint32_t seed, std::vector<std::string> hostMethods, Mix mix = Mix());

    // The next event. `targets`: boxes in reference units (1024 x 768, origin bottom left) of what can
    // be touched now; an aimed tap falls inside one of them (on its part inside the frame), or
    // anywhere when there is none; a reaching swipe drags by the offset that would bring a target
    // outside the frame to its middle (at most a frame's width less its margins at a time), and makes
    // it the goal: now and then, while the list of targets keeps its length, another stroke toward
    // it, and once it is in the frame, a tap on it.
    MonkeyEvent next(const std::vector<Rect>& targets);

    // The host arguments the stream tries: huge, negative, not numbers, empty.
    static const std::vector<std::string>& hostileArguments();
    static constexpr const char* kUnknownMethod = "monkeyUnknownMethod";

private:
    std::uint64_t nextBits();
    // Uniform in [0, n); 0 when n is 0.
    std::uint64_t below(std::uint64_t n);
    // A multiple of 1/100 in [low, high]: printed exactly, and read back as the same number.
    double hundredths(double low, double high);
    enum class Slot { AimedTap, Tap, Drag, Swipe, Reach, Down, Move, Up, Back, Background, Foreground, Host, Wait, Draw };
    Slot pickSlot();
    MonkeyEvent pick(const std::vector<Rect>& targets);
    static MonkeyEvent plain(MonkeyEvent::Kind kind);
    MonkeyEvent point(MonkeyEvent::Kind kind);
    MonkeyEvent aimedTap(const std::vector<Rect>& targets);
    MonkeyEvent drag(bool horizontal);
    MonkeyEvent reach(const std::vector<Rect>& targets);
    std::optional<MonkeyEvent> pursueGoal(const std::vector<Rect>& targets);
    MonkeyEvent strokeToward(const Rect& box);
    static std::optional<Rect> partInFrame(const Rect& box);
    MonkeyEvent tapInside(const Rect& part);
    std::pair<double, double> reachAlong(double low, double high, double side);
    MonkeyEvent hostCall();
    MonkeyEvent wait();

    std::uint64_t state_;
    std::vector<std::string> hostMethods_;
    Mix mix_;
    bool inBackground_ = false;
    // A target outside the frame that the monkey strokes toward, then taps; known by its place in the
    // list of targets, which stays the same while the scene only moves.
    struct Goal {
        std::size_t index;
        std::size_t listSize;
        int strokesLeft;
    };
    std::optional<Goal> goal_;
};

} // namespace platform
