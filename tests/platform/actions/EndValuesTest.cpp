/*
 * Runs move, scale, rotate, colour and progress actions on random numbers and checks that the node
 * finishes on the exact value, with no tolerance. A table entry draws from Values, sets the node's
 * start state and returns an EndRun; the parameterised test steps that action to its end and then
 * asks whether it landed. One node serves the 300 runs of a kind, so a run must be checked before
 * the next entry changes the node. A last test adds two hand-picked cases where float rounding
 * shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "ActionTestSupport.h"
#include "platform/actions/BezierBy.h"
#include "platform/actions/BezierTo.h"
#include "platform/actions/Eases.h"
#include "platform/actions/FadeTo.h"
#include "platform/actions/JumpBy.h"
#include "platform/actions/JumpTo.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/ProgressFromTo.h"
#include "platform/actions/ProgressTo.h"
#include "platform/actions/RotateBy.h"
#include "platform/actions/RotateTo.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/TintBy.h"
#include "platform/actions/TintTo.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"

using namespace platform;
using actions_test::ActionsTest;

namespace {

// Values spread over many magnitudes and both signs, the way game coordinates, parking places
// (1e6 reference units) and scales (0.02 to 2e7) mix.
struct Values {
    // The fixed seed makes a failing run repeatable: a run index in a failure message leads back
    // to the same numbers on the same toolchain.
    std::mt19937 engine{20261224};
    float any() {
        // The exponent is drawn evenly, not the number itself, so small values come up as often as
        // large ones: exponent -2 gives 0.01 and exponent 6 gives 1e6. An even draw up to 1e7
        // would almost never produce a value below 1.
        const float magnitude = std::pow(10.0f, std::uniform_real_distribution<float>(-3, 7)(engine));
        return std::bernoulli_distribution(0.5)(engine) ? magnitude : -magnitude;
    }
    Vec2 point() { return {any(), any()}; }
    // The draw is made as int and then narrowed, because the standard distribution is not defined
    // for 8-bit types.
    std::uint8_t channel() { return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(engine)); }
    float seconds() { return std::uniform_real_distribution<float>(0.05f, 2.0f)(engine); }
    float percentage() { return std::uniform_real_distribution<float>(0, 100)(engine); }
};

// One random run of an action kind: puts the node in a start state, returns the action and what the
// node must hold once the action is done.
struct EndRun {
    Action* action;
    // Holds the node by reference and reads it when called, so it is meaningful only after the
    // action has ended and while the node is alive.
    std::function<bool()> landed;
    std::string expected;
};

struct EndCase {
    const char* name;
    std::function<EndRun(Values&, Node&)> make;
};

std::string text(Vec2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// The cast is unchecked: the node passed in must really be a ProgressTimer, which the test below
// guarantees by creating one as its target.
ProgressTimer* timerOf(Node& node) { return static_cast<ProgressTimer*>(&node); }

const EndCase kEndCases[] = {
    {"MoveTo",
     [](Values& v, Node& n) {
         n.setPosition(v.point());
         Vec2 end = v.point();
         return EndRun{MoveTo::create(v.seconds(), end), [&n, end] { return n.position() == end; }, text(end)};
     }},
    {"MoveBy",
     [](Values& v, Node& n) {
         n.setPosition(v.point());
         Vec2 delta = v.point();
         // The expected end is the float sum, rounding included. From 1e7 a delta of 0.001 is lost
         // and the end is 1e7 itself, so the action has to round in the same way to compare equal.
         Vec2 end = n.position() + delta;
         return EndRun{MoveBy::create(v.seconds(), delta), [&n, end] { return n.position() == end; }, text(end)};
     }},
    {"JumpTo",
     [](Values& v, Node& n) {
         n.setPosition(v.point());
         Vec2 end = v.point();
         // The end point is drawn in its own statement beforehand. The order in which arguments
         // are evaluated is unspecified, so duration and height may swap draws between compilers,
         // but the expected value does not depend on that.
         return EndRun{JumpTo::create(v.seconds(), end, v.any(), 3), [&n, end] { return n.position() == end; },
                    text(end)};
     }},
    {"JumpBy",
     [](Values& v, Node& n) {
         n.setPosition(v.point());
         Vec2 delta = v.point();
         Vec2 end = n.position() + delta;
         return EndRun{JumpBy::create(v.seconds(), delta, v.any(), 2), [&n, end] { return n.position() == end; },
                    text(end)};
     }},
    {"BezierTo",
     [](Values& v, Node& n) {
         n.setPosition(v.point());
         BezierConfig c{v.point(), v.point(), v.point()};
         Vec2 end = c.endPosition;
         return EndRun{BezierTo::create(v.seconds(), c), [&n, end] { return n.position() == end; }, text(end)};
     }},
    {"BezierBy",
     [](Values& v, Node& n) {
         n.setPosition(v.point());
         BezierConfig c{v.point(), v.point(), v.point()};
         // For the relative curve the configured end is an offset, so the start position is added;
         // BezierTo above takes the same field as the final position.
         Vec2 end = n.position() + c.endPosition;
         return EndRun{BezierBy::create(v.seconds(), c), [&n, end] { return n.position() == end; }, text(end)};
     }},
    {"ScaleTo",
     [](Values& v, Node& n) {
         n.setScaleX(v.any());
         n.setScaleY(v.any());
         float x = v.any(), y = v.any();
         return EndRun{ScaleTo::create(v.seconds(), x, y),
                    [&n, x, y] { return n.scaleX() == x && n.scaleY() == y; }, text({x, y})};
     }},
    {"ScaleBy",
     [](Values& v, Node& n) {
         n.setScaleX(v.any());
         n.setScaleY(v.any());
         // Dividing by 1e4 keeps the factors between about 1e-7 and 1000, so a start scale of up
         // to 1e7 grows to 1e10 at most.
         float fx = v.any() / 1e4f, fy = v.any() / 1e4f;
         float x = n.scaleX() * fx, y = n.scaleY() * fy;
         return EndRun{ScaleBy::create(v.seconds(), fx, fy),
                    [&n, x, y] { return n.scaleX() == x && n.scaleY() == y; }, text({x, y})};
     }},
    {"RotateTo",
     [](Values& v, Node& n) {
         n.setRotation(std::fmod(v.any(), 720.0f));
         // fmod keeps the sign of its first argument, so the target lies between -360 and 360:
         // -1000 becomes -280. The node must hold that very number, not an equivalent angle such
         // as 80.
         float end = std::fmod(v.any(), 360.0f);
         return EndRun{RotateTo::create(v.seconds(), end), [&n, end] { return n.rotation() == end; },
                    std::to_string(end)};
     }},
    {"RotateBy",
     [](Values& v, Node& n) {
         n.setRotation(v.any());
         float delta = v.any();
         float end = n.rotation() + delta;
         return EndRun{RotateBy::create(v.seconds(), delta), [&n, end] { return n.rotation() == end; },
                    std::to_string(end)};
     }},
    {"FadeTo",
     [](Values& v, Node& n) {
         n.setOpacity(v.channel());
         std::uint8_t end = v.channel();
         return EndRun{FadeTo::create(v.seconds(), end), [&n, end] { return n.opacity() == end; },
                    std::to_string(end)};
     }},
    {"TintTo",
     [](Values& v, Node& n) {
         n.setColor({v.channel(), v.channel(), v.channel()});
         Color3B end{v.channel(), v.channel(), v.channel()};
         return EndRun{TintTo::create(v.seconds(), end.r, end.g, end.b), [&n, end] { return n.color() == end; },
                    std::to_string(end.r) + "," + std::to_string(end.g) + "," + std::to_string(end.b)};
     }},
    {"TintBy",
     [](Values& v, Node& n) {
         n.setColor({v.channel(), v.channel(), v.channel()});
         const Color3B start = n.color();
         // Subtracting the start from a freshly drawn channel keeps start plus delta within 0 to
         // 255. From 200 with 50 drawn the delta is -150, which needs the 16-bit type, and the sum
         // is 50 again.
         auto delta = [&v](std::uint8_t from) { return static_cast<std::int16_t>(v.channel() - from); };
         std::int16_t r = delta(start.r), g = delta(start.g), b = delta(start.b);
         Color3B end{static_cast<std::uint8_t>(start.r + r), static_cast<std::uint8_t>(start.g + g),
                     static_cast<std::uint8_t>(start.b + b)};
         return EndRun{TintBy::create(v.seconds(), r, g, b), [&n, end] { return n.color() == end; }, "tint"};
     }},
    {"ProgressTo",
     [](Values& v, Node& n) {
         timerOf(n)->setPercentage(v.percentage());
         float end = v.percentage();
         return EndRun{ProgressTo::create(v.seconds(), end), [&n, end] { return timerOf(n)->percentage() == end; },
                    std::to_string(end)};
     }},
    {"ProgressFromTo",
     [](Values& v, Node& n) {
         // The start value goes to the action instead of the timer, so the timer still holds
         // whatever the previous run left in it.
         float from = v.percentage(), end = v.percentage();
         return EndRun{ProgressFromTo::create(v.seconds(), from, end),
                    [&n, end] { return timerOf(n)->percentage() == end; }, std::to_string(end)};
     }},
    // Eased and sequenced runs end where their inner action ends.
    {"EasedMoveTo",
     [](Values& v, Node& n) {
         n.setPosition(v.point());
         Vec2 end = v.point();
         // An elastic curve swings past its target before settling, so this checks that no
         // overshoot is left in the final position.
         return EndRun{EaseElasticOut::create(MoveTo::create(v.seconds(), end)),
                    [&n, end] { return n.position() == end; }, text(end)};
     }},
    {"ScaleToInASequence",
     [](Values& v, Node& n) {
         n.setScale(v.any());
         float end = v.any();
         // The first scale heads for a random value in between, so the second one has to start
         // from wherever the first ended and still finish exactly on its own target.
         return EndRun{EaseBackOut::create(Sequence::create({ScaleTo::create(v.seconds(), v.any()),
                                                          ScaleTo::create(v.seconds(), end)})),
                    [&n, end] { return n.scaleX() == end && n.scaleY() == end; }, std::to_string(end)};
     }},
};

class EndValues : public ActionsTest, public ::testing::WithParamInterface<EndCase> {
protected:
    // Steps the action until it is done (at most a minute of frames); false when it never ends.
    bool runToEnd(Action* action, Node* target) {
        run(action, target);
        for (int frame = 0; frame < 3600; ++frame) {
            // Tested before the update, so an action that is already done costs no frame. The
            // check after the loop covers one that finishes in the very last frame.
            if (running(target) == 0) return true;
            manager().update(actions_test::kFrame);
        }
        return running(target) == 0;
    }
};

} // namespace

TEST_P(EndValues, EveryRunEndsExactlyOnItsTargetValue) {
    // Built anew for each kind, so a kind sees the same numbers whether it runs alone or with the
    // others.
    Values values;
    // A progress timer serves every kind: it is a node, and the progress actions need one.
    RefPtr<ProgressTimer> target(ProgressTimer::create(Sprite::create()));
    ASSERT_NE(target.get(), nullptr);
    int misses = 0;
    std::string firstMiss;
    for (int i = 0; i < 300; ++i) {
        EndRun r = GetParam().make(values, *target);
        ASSERT_TRUE(runToEnd(r.action, target.get()));
        if (!r.landed()) {
            // Misses are counted and only the first is described, which keeps a broken action from
            // printing up to 300 messages. An action that never ends stops the test at once
            // through the assertion above.
            if (misses++ == 0) firstMiss = "run " + std::to_string(i) + ": expected " + r.expected;
        }
    }
    EXPECT_EQ(misses, 0) << firstMiss;
}

// The entry names become part of the test names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, EndValues, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionsTest, AScaleFromAHugeValueToATinyOneEndsOnTheTinyOne) {
    node->setScale(2e7f);
    // Floats near 2e7 are 2 apart, so 0.02 - 2e7 rounds to -2e7, and adding that difference back
    // to the start would give 0 instead of 0.02.
    run(ScaleTo::create(1, 0.02f));
    advance(1);
    EXPECT_EQ(node->scaleX(), 0.02f);
    EXPECT_EQ(node->scaleY(), 0.02f);

    // Back from a parking place a million units away to a pixel's fraction.
    node->setPosition(1e6f, 1e6f);
    // Near 1e6 floats are 0.0625 apart, so start plus difference would end on (0.3125, 0.6875).
    // The exact comparison fails unless the target itself is stored at the end.
    run(MoveTo::create(0.5f, Vec2(0.3f, 0.7f)));
    advance(0.5f);
    EXPECT_EQ(node->position(), Vec2(0.3f, 0.7f));
}
