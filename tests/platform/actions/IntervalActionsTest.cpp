/*
 * Checks timed actions by running them on a node, advancing simulated time by chosen parts of
 * their duration and comparing the node's position, scale, rotation, opacity, colour or visibility
 * with values worked out by hand. Values in the middle of a run are often given a tolerance, while
 * the end of a lone action is mostly compared exactly, so an action must land on its target and
 * not just near it. The node, the clock and the action manager come from the shared base fixture.
 * The last cases run several actions on the one node to pin how their movements combine.
 */
#include <gtest/gtest.h>

#include "ActionTestSupport.h"
#include "platform/actions/BezierBy.h"
#include "platform/actions/BezierTo.h"
#include "platform/actions/Blink.h"
#include "platform/actions/FadeIn.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/FadeTo.h"
#include "platform/actions/JumpBy.h"
#include "platform/actions/JumpTo.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/RotateBy.h"
#include "platform/actions/RotateTo.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/TintBy.h"
#include "platform/actions/TintTo.h"

using namespace platform;
using actions_test::ActionsTest;

namespace {

class IntervalTest : public ActionsTest {};

void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

} // namespace

TEST_F(IntervalTest, MoveToReadsItsStartWhenItStartsNotWhenBuilt) {
    node->setPosition(10, 10);
    RefPtr<MoveTo> move(MoveTo::create(1, Vec2(110, 10)));
    node->setPosition(60, 10);  // moved between building and running
    run(move.get());
    // Half-way from the start read at run time: 60 + (110 - 60) / 2 = 85. A start read when the
    // action was built would give 10 + 100 / 2 = 60 instead.
    advance(0.5f);
    expectNear(node->position(), Vec2(85, 10));
    advance(0.5f);
    EXPECT_EQ(node->position(), Vec2(110, 10));
}

TEST_F(IntervalTest, MoveByAndItsReverseComeBack) {
    node->setPosition(3, 4);
    auto* move = MoveBy::create(0.5f, Vec2(20, -8));
    run(move);
    advance(0.5f);
    EXPECT_EQ(node->position(), Vec2(23, -4));
    // The first move has finished, so the reverse of (20, -8) starts at (23, -4) and adds (-20,
    // 8), which gives (3, 4) again.
    run(move->reverse());
    advance(0.5f);
    EXPECT_EQ(node->position(), Vec2(3, 4));
}

TEST_F(IntervalTest, ScaleToAndScaleByEndExactly) {
    node->setScaleX(2);
    node->setScaleY(0.5f);
    run(ScaleTo::create(0.5f, 1, 3));
    // Half-way each axis is the mean of its own start and end: x is (2 + 1) / 2 = 1.5 and y is
    // (0.5 + 3) / 2 = 1.75.
    advance(0.25f);
    EXPECT_NEAR(node->scaleX(), 1.5f, 1e-4);
    EXPECT_NEAR(node->scaleY(), 1.75f, 1e-4);
    advance(0.25f);
    EXPECT_EQ(node->scaleX(), 1);
    EXPECT_EQ(node->scaleY(), 3);

    // The factors multiply the scale the node has now, (1, 3) from the action before, so it ends
    // on 1 * 4 = 4 and 3 * 0.5 = 1.5.
    run(ScaleBy::create(0.5f, 4, 0.5f));
    advance(0.5f);
    EXPECT_EQ(node->scaleX(), 4);
    EXPECT_EQ(node->scaleY(), 1.5f);
    // A scale by 0 cannot be undone by any factor, so there is no reverse action and callers have
    // to expect null.
    EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
}

struct RotateToCase {
    float start;
    float end;
    float halfway;  // rotation (modulo a whole turn) half-way
};

class RotateToTest : public ActionsTest, public ::testing::WithParamInterface<RotateToCase> {};

TEST_P(RotateToTest, TurnsTheShortWayAndEndsOnTheAngle) {
    const RotateToCase c = GetParam();
    node->setRotation(c.start);
    run(RotateTo::create(1, c.end));
    advance(0.5f);
    // The node may be whole turns away from the listed angle, so only the remainder counts. fmod
    // keeps the sign of its first argument and gives a value between -360 and 360, which the next
    // two lines bring within -180 to 180.
    float halfway = std::fmod(node->rotation() - c.halfway, 360.0f);
    if (halfway < -180) halfway += 360;
    if (halfway > 180) halfway -= 360;
    EXPECT_NEAR(halfway, 0, 1e-3) << "rotation " << node->rotation();
    advance(0.5f);
    // No modulo here: turning from 350 to 10 must leave 10 in the node, not 370.
    EXPECT_EQ(node->rotation(), c.end);
}

// The start is taken modulo a whole turn: 725 is 5 past two turns, so the way to 0 is 5 back and
// half-way is 2.5. From 0 to 270 the short way is 90 backwards, through -45. A half turn has no
// shorter side, so these cases fix its direction: 0 to 180 passes 90, 0 to -180 passes -90, and
// 360 to 180 passes 90, as a start at 0 does, and not 270.
INSTANTIATE_TEST_SUITE_P(Angles, RotateToTest,
                         ::testing::Values(RotateToCase{0, 5, 2.5f}, RotateToCase{0, -5, -2.5f},
                                           RotateToCase{350, 10, 0}, RotateToCase{10, 350, 0},
                                           RotateToCase{725, 0, 2.5f}, RotateToCase{0, 270, -45},
                                           RotateToCase{-170, 170, 180}, RotateToCase{0, 180, 90},
                                           RotateToCase{180, 0, 90}, RotateToCase{0, -180, -90},
                                           RotateToCase{-180, 0, -90}, RotateToCase{360, 180, 90}));

TEST_F(IntervalTest, RotateByAddsToTheCurrentRotation) {
    run(RotateBy::create(0.5f, 360));
    advance(0.5f);
    run(RotateBy::create(0.5f, 360));
    advance(0.5f);
    // Whole turns are kept in the node: the rotation is not folded back to 0, and a turn of 360 is
    // not dropped as no change.
    EXPECT_EQ(node->rotation(), 720);
}

TEST_F(IntervalTest, JumpByHopsAboveTheLineAndLandsOnTheEnd) {
    node->setPosition(100, 50);
    run(JumpBy::create(1.2f, Vec2(300, 0), 170, 1));
    advance(0.6f);
    expectNear(node->position(), Vec2(250, 220));  // the top of the one hop, half-way
    advance(0.6f);
    EXPECT_EQ(node->position(), Vec2(400, 50));
}

TEST_F(IntervalTest, JumpToTouchesTheLineBetweenHops) {
    node->setPosition(0, 0);
    // Three hops in 0.6 s take 0.2 s each. The hop's height is added to the straight line, so at
    // 0.1 s a sixth of (60, 30), which is (10, 5), is raised by 20, and at 0.2 s the node is on
    // the line at a third, (20, 10).
    run(JumpTo::create(0.6f, Vec2(60, 30), 20, 3));
    advance(0.1f);  // the first hop's top: a sixth of the way
    expectNear(node->position(), Vec2(10, 5 + 20));
    advance(0.1f);  // between the first and the second hop
    expectNear(node->position(), Vec2(20, 10));
    advance(0.4f);
    EXPECT_EQ(node->position(), Vec2(60, 30));
}

TEST_F(IntervalTest, BezierByFollowsTheCubicCurve) {
    node->setPosition(10, 10);
    // The three points are two controls and the end, as offsets from the node's start. Half-way x
    // is (300 + 100) / 8 = 50 and y is (300 + 300) / 8 = 75.
    run(BezierBy::create(1, BezierConfig{Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)}));
    advance(0.5f);
    // B(1/2) = (P0 + 3 P1 + 3 P2 + P3) / 8 relative to the start.
    expectNear(node->position(), Vec2(10 + 50, 10 + 75));
    advance(0.5f);
    EXPECT_EQ(node->position(), Vec2(110, 10));
}

TEST_F(IntervalTest, BezierToUsesAbsolutePointsReadAtTheStart) {
    node->setPosition(0, 0);
    RefPtr<BezierTo> path(BezierTo::create(1, BezierConfig{Vec2(0, 200), Vec2(200, 200), Vec2(200, 0)}));
    node->setPosition(100, 0);
    run(path.get());
    advance(0.5f);
    // From (100, 0): relative controls (-100, 200), (100, 200), end (100, 0); B(1/2) = (12.5, 150).
    expectNear(node->position(), Vec2(112.5f, 150));
    advance(0.5f);
    EXPECT_EQ(node->position(), Vec2(200, 0));
}

TEST_F(IntervalTest, FadesChangeOpacityFromTheCurrentValue) {
    node->setOpacity(55);
    run(FadeIn::create(1));
    // 55 + (255 - 55) / 2 = 155, whereas a fade that began at 0 would be near 127 here.
    advance(0.5f);
    EXPECT_EQ(node->opacity(), 155);
    advance(0.5f);
    EXPECT_EQ(node->opacity(), 255);
    run(FadeTo::create(0.5f, 100));
    advance(0.5f);
    EXPECT_EQ(node->opacity(), 100);
    run(FadeOut::create(0.5f));
    advance(0.5f);
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(IntervalTest, TintsMixTheColourAndStayInRange) {
    node->setColor(Color3B{255, 0, 100});
    run(TintTo::create(1, 55, 200, 100));
    // Each channel is mixed on its own: (255 + 55) / 2 = 155, (0 + 200) / 2 = 100, and blue stays
    // at 100 because its start and end agree.
    advance(0.5f);
    EXPECT_EQ(node->color(), (Color3B{155, 100, 100}));
    advance(0.5f);
    EXPECT_EQ(node->color(), (Color3B{55, 200, 100}));
    // The sums leave the range of a channel: 55 + 300 = 355 is held at 255 and 200 - 300 = -100 at
    // 0, while 100 + 10 = 110 fits. Wrapping modulo 256 would give 99 and 156.
    run(TintBy::create(1, 300, -300, 10));
    advance(1);
    EXPECT_EQ(node->color(), (Color3B{255, 0, 110})) << "channels are kept within 0-255";
}

TEST_F(IntervalTest, BlinkTogglesAndRestoresTheVisibility) {
    run(Blink::create(1, 2));  // two blinks: hidden 0-0.25, shown 0.25-0.5, hidden 0.5-0.75 ...
    advance(0.1f);
    EXPECT_FALSE(node->isVisible());
    advance(0.3f);
    EXPECT_TRUE(node->isVisible());
    advance(0.2f);
    EXPECT_FALSE(node->isVisible());
    advance(0.4f);
    EXPECT_TRUE(node->isVisible()) << "back to the visibility at the start";

    node->setVisible(false);
    // Four blinks in a second change the visibility every 0.125 s, so by the pattern above the
    // node is shown at 0.2 s. Removing the action must then put back the hidden state it started
    // from.
    auto* blink = run(Blink::create(1, 4));
    advance(0.2f);
    manager().removeAction(blink);
    EXPECT_FALSE(node->isVisible()) << "a stopped blink restores it too";
}

TEST_F(IntervalTest, OverlappingMoveBysEachAddTheirDistance) {
    // A new 0.2 s move-by of 6 points every frame: once they overlap the node covers 6 points a frame.
    node->setPosition(0, 0);
    for (int frame = 0; frame < 30; ++frame) {
        run(MoveBy::create(0.2f, Vec2(6, 0)));
        // Each move may add only its own step since its last update. Moves that wrote their start
        // plus their progress would overwrite one another, and the total would fall short of 30 *
        // 6 = 180.
        manager().update(actions_test::kFrame);
    }
    // Lets the moves still under way finish, the last of which began in the final frame of the
    // loop.
    advance(0.2f);
    EXPECT_NEAR(node->position().x, 30 * 6, 1e-2);
}

TEST_F(IntervalTest, JumpWhileRunningCarriesBothMoves) {
    node->setPosition(0, 0);
    run(JumpBy::create(0.5f, Vec2(300, 0), 170, 1));
    run(MoveBy::create(0.5f, Vec2(60, 0)));
    advance(0.5f);
    // 300 from the jump plus 60 from the move; the jump's height has come back to 0 by its end.
    EXPECT_NEAR(node->position().x, 360, 1e-2);
    EXPECT_NEAR(node->position().y, 0, 1e-2);
}

TEST_F(IntervalTest, MoveByKeepsAnOutsideDisplacementAndMoveToLandsOnItsEnd) {
    node->setPosition(0, 0);
    run(MoveBy::create(1, Vec2(100, 0)));
    advance(0.5f);
    node->setPosition(node->position() + Vec2(0, 1000));  // parked away meanwhile
    advance(0.5f);
    EXPECT_NEAR(node->position().x, 100, 1e-3);
    EXPECT_NEAR(node->position().y, 1000, 1e-3);

    run(MoveTo::create(1, Vec2(10, 10)));
    run(MoveBy::create(0.5f, Vec2(40, 0)));
    // The move-by pushes the node during the first half only, and its 40 points leave no trace,
    // because the move-to ends on its target wherever the node was pushed.
    advance(1);
    EXPECT_EQ(node->position(), Vec2(10, 10));
}
