/*
 * Checks how actions combine: sequences, spawns, repeats, speed changes and clones, largely by the
 * frame in which each part runs. The fixture counts frames itself and mark gives a call-back that
 * records name@frame, so a list of strings shows both order and timing. The count grows only in
 * step; tests that compare marks must therefore move time with step, not with the inherited frames
 * or advance. One update is a sixtieth of a second, so a duration times 60 gives the expected
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/Eases.h"
#include "platform/actions/Hide.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/Place.h"
#include "platform/actions/Repeat.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/RotateBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Show.h"
#include "platform/actions/Spawn.h"
#include "platform/actions/Speed.h"
#include "platform/actions/ToggleVisibility.h"

using namespace platform;
using actions_test::ActionsTest;
using actions_test::kFrame;

namespace {

class CompositeTest : public ActionsTest {
protected:
    // A call-back that notes the frame it ran in.
    CallFunc* mark(const std::string& name) {
        // The frame is read when the call-back fires, not when it is made. It captures this, so
        // the fixture must outlive the action.
        return CallFunc::create([this, name] { marks.push_back(name + "@" + std::to_string(frame)); });
    }
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Counted before the update, so that call-backs in the first update see frame 1.
            ++frame;
            manager().update(kFrame);
        }
    }
    std::vector<std::string> marks;
    int frame = 0;
};

} // namespace

TEST_F(CompositeTest, CompositionsTakeTheirDurationsAndFinishInTheExpectedFrame) {
    struct Case {
        const char* name;
        FiniteTimeAction* action;
        float duration;
        // Updates needed until the target has no running action: 0.75 s is 45, and a zero duration
        // still needs one.
        int doneFrame;
    };
    const std::vector<Case> cases = {
        {"sequence of two moves", Sequence::create({MoveBy::create(0.5f, Vec2(1, 0)), MoveBy::create(0.25f, Vec2(1, 0))}), 0.75f, 45},
        {"sequence of instants", Sequence::create({Show::create(), Hide::create(), Show::create()}), 0, 1},
        {"spawn pads the shorter", Spawn::create({MoveBy::create(1, Vec2(1, 0)), DelayTime::create(0.25f)}), 1, 60},
        {"repeat three times", Repeat::create(DelayTime::create(0.2f), 3), 0.6f, 36},
        {"repeat an instant", Repeat::create(Show::create(), 5), 0, 1},
        {"ease keeps the duration", EaseBackOut::create(MoveBy::create(0.5f, Vec2(1, 0))), 0.5f, 30},
        {"delay of zero", DelayTime::create(0), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.action->duration(), c.duration, 1e-6);
        auto target = makeNode();
        run(c.action, target.get());
        int frames = 0;
        // The limit stops an action that never ends from hanging the test; it then fails the count
        // below.
        while (running(target.get()) > 0 && frames < 1000) {
            manager().update(kFrame);
            ++frames;
        }
        EXPECT_EQ(frames, c.doneFrame);
    }
}

TEST_F(CompositeTest, SequenceRunsStepsInOrderAndCarriesLeftOverTime) {
    // The first mark takes no time, so the two-frame delay starts within frame 1 and ends in frame
    // 2. The two half-frame delays both fit in frame 3, and c and d follow in that same frame.
    run(Sequence::create({mark("a"), DelayTime::create(2 * kFrame), mark("b"), DelayTime::create(0.5f * kFrame),
                          DelayTime::create(0.5f * kFrame), mark("c"), mark("d")}));
    step(4);
    EXPECT_EQ(marks, (std::vector<std::string>{"a@1", "b@2", "c@3", "d@3"}));
}

TEST_F(CompositeTest, SequenceStartsEachMoveFromWhereThePreviousEnded) {
    node->setPosition(0, 0);
    run(Sequence::create({MoveTo::create(0, Vec2(-500, 50)), MoveTo::create(1, Vec2(2000, 50)), Place::create(Vec2(7, 7))}));
    step(1);
    EXPECT_NEAR(node->position().x, -500 + 2500.0f / 60, 0.01) << "the zero-length move jumps, the next starts there";
    step(59);
    EXPECT_EQ(node->position(), Vec2(7, 7));
}

TEST_F(CompositeTest, SequenceReverseRunsTheReversedStepsBackwards) {
    node->setPosition(0, 0);
    auto* there = Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(0, 20))});
    run(Sequence::create({there, there->reverse()}));
    advance(1);
    EXPECT_EQ(node->position(), Vec2(10, 20));
    advance(1);
    EXPECT_EQ(node->position(), Vec2(0, 0));
    EXPECT_EQ(Sequence::create({MoveTo::create(1, Vec2())})->reverse(), nullptr) << "a move-to has no reverse";
}

TEST_F(CompositeTest, SpawnRunsTogetherAndEndsWithTheLongest) {
    node->setPosition(0, 0);
    // The spawn lasts as long as its longest part, 1 s, so the second mark waits for frame 60
    // although the turn ended at frame 30.
    run(Sequence::create({Spawn::create({MoveBy::create(1, Vec2(60, 0)), RotateBy::create(0.5f, 90), mark("inside")}),
                          mark("after")}));
    step(30);
    EXPECT_EQ(node->rotation(), 90) << "the short one has ended";
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    step(30);
    EXPECT_EQ(node->position(), Vec2(60, 0));
    EXPECT_EQ(marks, (std::vector<std::string>{"inside@1", "after@60"}));
}

TEST_F(CompositeTest, RepeatAddsRelativeRunsUpExactly) {
    node->setPosition(0, 0);
    // Each round lasts 0.3 s and four last 1.2 s. The ups and downs must cancel to exactly 0, with
    // no rounding left over.
    run(Repeat::create(Sequence::create({MoveBy::create(0.15f, Vec2(0, 3)), MoveBy::create(0.15f, Vec2(0, -3))}), 4));
    advance(0.15f);
    EXPECT_NEAR(node->position().y, 3, 1e-3);
    advance(1.05f);
    EXPECT_EQ(node->position(), Vec2(0, 0));
    EXPECT_EQ(running(), 0u);

    run(Repeat::create(MoveBy::create(0.1f, Vec2(10, 0)), 3));
    advance(0.3f);
    EXPECT_EQ(node->position(), Vec2(30, 0));
}

TEST_F(CompositeTest, RepeatOfAnInstantFiresEveryTimeInTheFirstStep) {
    run(Repeat::create(mark("x"), 3));
    step(2);
    EXPECT_EQ(marks, (std::vector<std::string>{"x@1", "x@1", "x@1"}));
    EXPECT_EQ(running(), 0u);
}

TEST_F(CompositeTest, RepeatForeverIsNeverDoneAndKeepsItsRhythm) {
    run(RepeatForever::create(Sequence::create({DelayTime::create(3 * kFrame), mark("tick")})));
    step(12);
    EXPECT_EQ(marks, (std::vector<std::string>{"tick@3", "tick@6", "tick@9", "tick@12"}));
    // advance leaves the frame count at 12, so the marks are compared before it.
    advance(100);
    EXPECT_EQ(running(), 1u);
}

TEST_F(CompositeTest, RepeatForeverOfAnInstantRunsOncePerFrame) {
    // An instant has no length to use up the frame's time, so the loop must stop at one run per
    // update. Three toggles hide the node, the fourth shows it.
    run(RepeatForever::create(ToggleVisibility::create()));
    step(3);
    EXPECT_FALSE(node->isVisible());
    step(1);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(CompositeTest, EndlessLastStepOfASequenceRunsForever) {
    // The delay ends in frame 2 and the loop's first one-frame wait counts from there, giving 3, 4
    // and 5.
    run(Sequence::create({DelayTime::create(2 * kFrame), RepeatForever::create(Sequence::create({DelayTime::create(kFrame), mark("loop")}))}));
    step(5);
    EXPECT_EQ(marks, (std::vector<std::string>{"loop@3", "loop@4", "loop@5"}));
    EXPECT_EQ(running(), 1u);
}

TEST_F(CompositeTest, SpeedScalesTime) {
    node->setPosition(0, 0);
    // At double speed 0.25 s covers half the move, x = 30. At half speed the next 0.5 s adds a
    // quarter, x = 45, and the last quarter needs 0.5 s of the final second.
    auto* fast = run(Speed::create(MoveBy::create(1, Vec2(60, 0)), 2));
    advance(0.25f);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    fast->setSpeed(0.5f);
    advance(0.5f);
    EXPECT_NEAR(node->position().x, 45, 1e-3);
    advance(1.0f);
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(node->position(), Vec2(60, 0));
}

TEST_F(CompositeTest, NullEntriesAreSkippedAndEmptyCompositionsDoNothing) {
    run(Sequence::create({nullptr, mark("only"), nullptr}));
    run(Spawn::create(std::vector<FiniteTimeAction*>{}));
    step(1);
    EXPECT_EQ(marks, (std::vector<std::string>{"only@1"}));
    EXPECT_EQ(running(), 0u);
    // Wrappers around nothing give null instead of an action, unlike the empty spawn above, which
    // runs and ends.
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

TEST_F(CompositeTest, CloneIsAFreshCopyThatRunsAlongsideTheOriginal) {
    auto other = makeNode();
    auto* original = Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), ScaleTo::create(0.5f, 2)});
    run(original);
    run(original->clone(), other.get());
    advance(1);
    EXPECT_EQ(node->position(), other->position());
    EXPECT_EQ(other->scaleX(), 2);
}
