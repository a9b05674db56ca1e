// Touches: when they are taken, a tap or an endless drag that kicks nothing, a touch-up away from the
// ball, the ball following the finger, the keeper after every kick.

#include <cmath>

#include <gtest/gtest.h>

#include "FootballTestSupport.h"

namespace footballtest {
namespace {

// Sends touches to the running game and checks what each one sets off: a kick with its row, a kick
// sound without flight, or nothing at all. A touch must begin on the ball to count as a kick, and
// after the lift touch stays off until 2.7 s have passed, with a new ball at 2.8 s. The steps of
// time in these tests are set on either side of such moments. The last tests follow the keeper and
// the ball through the flight.
class FootballTouch : public FootballFixture {};

TEST_F(FootballTouch, NoTouchIsTakenInTheFirstSecond) {
    start();
    EXPECT_FALSE(game()->isTouchEnabled());
    stage().advance(0.5f);
    // The whole swipe falls at 0.5 s, before touch is on, and must leave neither a sound nor a
    // row; a row of 0 means no kick yet.
    kickRow(17);
    EXPECT_EQ(effectCount("kick.ogg"), 0u);
    EXPECT_EQ(game()->lastKickRow(), 0);
    stage().advance(0.5f);
    EXPECT_TRUE(game()->isTouchEnabled());
    kickRow(17);
    EXPECT_EQ(effectCount("kick.ogg"), 1u);
    EXPECT_EQ(game()->lastKickRow(), 17);
}

struct NoKickCase {
    const char* name;
    int moves;  // 0: a tap
};

class KicksNothing : public FootballTouch, public testing::WithParamInterface<NoKickCase> {};

TEST_P(KicksNothing, TheKickIsHeardTheBallStaysAndANewOneComes) {
    start();
    waitForTouch();
    // This pointer stays with the first ball; the one that replaces it is read through
    // game()->ball().
    TiqImage* ball = game()->ball();
    const platform::Vec2 resting = ball->position();
    if (GetParam().moves == 0)
        tap(kSpot);
    else
        swipe(liftPointAt(100), GetParam().moves);
    EXPECT_EQ(effectCount("kick.ogg"), 1u);
    // The lift is heard and shuts touch off as a kick does, but no row is picked, so the ball has
    // no flight to make.
    EXPECT_EQ(game()->lastKickRow(), 0);
    EXPECT_FALSE(game()->isTouchEnabled());
    EXPECT_EQ(game()->dragFrames(), 0);
    stage().advance(1);
    EXPECT_EQ(ball->position(), resting) << "the ball flew";
    EXPECT_TRUE(ball->isVisible());
    // The reads now fall at 2.65, 2.75 and 2.85 s after the lift, just past the ball hiding at 2.6
    // s, touch returning at 2.7 s and the new ball at 2.8 s.
    stage().advance(1.65f);  // 2.6 s after the lift
    EXPECT_FALSE(ball->isVisible());
    EXPECT_FALSE(game()->isTouchEnabled());
    stage().advance(0.1f);
    EXPECT_TRUE(game()->isTouchEnabled()) << "touch comes back 2.7 s after the lift";
    EXPECT_EQ(game()->ballTag(), 1);
    stage().advance(0.1f);
    EXPECT_EQ(game()->ballTag(), 2);
    EXPECT_NE(game()->ball(), nullptr);
    EXPECT_EQ(game()->ball()->position(), resting) << "the new ball lies on the spot";
    EXPECT_TRUE(game()->ball()->isVisible());
    EXPECT_EQ(effectCount("aha.ogg") + effectCount("oh ops.ogg") + effectCount("good job.ogg") +
                  effectCount("better luck next time.ogg"),
              0u)
        << "nothing was judged";
}

INSTANTIATE_TEST_SUITE_P(Swipes, KicksNothing,
                         testing::Values(NoKickCase{"TapWithoutMove", 0}, NoKickCase{"DragOfMoreThan200Frames", 205}),
                         [](const testing::TestParamInfo<NoKickCase>& info) { return std::string(info.param.name); });

TEST_F(FootballTouch, ADragOf200FramesStillKicks) {
    start();
    waitForTouch();
    // 199 moves still kick, while the 205 of KicksNothing do not, so the two tests enclose the
    // limit.
    swipe(liftPointAt(middleAngle(17)), 199);
    EXPECT_EQ(game()->lastKickRow(), 17);
}

TEST_F(FootballTouch, ATouchUpThatDidNotStartOnTheBallOnlyEndsTheDrag) {
    start();
    waitForTouch();
    const platform::Vec2 away{700, 300};
    stage().touchDown(away.x, away.y);
    stage().touchMove(600, 400);
    stage().touchUp(600, 400);
    EXPECT_EQ(effectCount("kick.ogg"), 0u);
    EXPECT_TRUE(game()->isTouchEnabled());
    EXPECT_FALSE(game()->isBallHeld());
    EXPECT_EQ(game()->dragFrames(), 0);
    // Longer than the 2.8 s after which a kick would have brought ball 2.
    stage().advance(3);
    EXPECT_EQ(game()->ballTag(), 1) << "no new ball without a kick";
}

TEST_F(FootballTouch, TheBallFollowsTheFingerOnlyInsideItsSmallBox) {
    start();
    waitForTouch();
    stage().touchDown(kSpot.x, kSpot.y);
    stage().touchMove(570, 160);
    EXPECT_NEAR(reference(game()->ball()->position()).x, 570, 0.01);
    EXPECT_NEAR(reference(game()->ball()->position()).y, 160, 0.01);
    stage().touchMove(580, 180);  // the box's corner is inside
    EXPECT_NEAR(reference(game()->ball()->position()).x, 580, 0.01);
    // The first of these points is too far right (590 against 580) and the second too high (200
    // against 180). The ball keeps the last place that was inside and is not moved to the nearest
    // edge.
    stage().touchMove(590, 170);
    stage().touchMove(520, 200);
    EXPECT_NEAR(reference(game()->ball()->position()).x, 580, 0.01) << "the ball left the box with the finger";
    EXPECT_NEAR(reference(game()->ball()->position()).y, 180, 0.01);
    // The drag began on the ball, so the lift counts even though the finger is now outside the
    // box.
    stage().touchUp(520, 200);
    EXPECT_EQ(effectCount("kick.ogg"), 1u);
}

TEST_F(FootballTouch, WhileTheBallFliesNoTouchCountsNotEvenTheShortcuts) {
    start();
    waitForTouch();
    kickRow(17);
    stage().advance(1);
    tap(kMenuShortcut);
    kickRow(17);
    // Two seconds after the lift touch is still off, so neither the tap nor the second swipe may
    // have left a sound.
    stage().advance(1);
    EXPECT_EQ(effectCount("kick.ogg"), 1u);
    EXPECT_EQ(effectCount("Main_other button.mp3"), 0u);
    EXPECT_NE(game(), nullptr);
}

class KeeperAfterKick : public FootballTouch, public testing::WithParamInterface<int> {};

TEST_P(KeeperAfterKick, TheKeeperDivesAndStandsUprightAtHomeAgain) {
    const int row = GetParam();
    start();
    waitForTouch();
    const platform::Vec2 home = game()->keeper()->position();
    kickRow(row);
    ASSERT_EQ(game()->lastKickRow(), row);
    // The dive is complete by 0.35 s, before the judging at 0.5 s, so the keeper is read at its
    // furthest point.
    stage().advance(0.35f);
    const FootballKick& kick = FootballKick::row(row);
    EXPECT_NEAR(reference(game()->keeper()->position()).x, kick.dive.position.x, 0.5);
    EXPECT_NEAR(reference(game()->keeper()->position()).y, kick.dive.position.y, 0.5);
    EXPECT_NEAR(game()->keeper()->rotation(), kick.dive.rotateBy, 0.01);
    stage().advance(2.7f);
    EXPECT_EQ(game()->keeper()->position(), home);
    // Whole turns count as upright: a rotation of 360 leaves a remainder of 0.
    EXPECT_NEAR(std::fmod(game()->keeper()->rotation(), 360.0f), 0, 0.01);
}

// The end of the range is left out, so this runs rows 1 to 29, the whole table.
INSTANTIATE_TEST_SUITE_P(Rows, KeeperAfterKick, testing::Range(1, 30));

TEST_F(FootballTouch, TheBallHopsAwayAndIsHiddenFarOff) {
    start();
    waitForTouch();
    TiqImage* ball = game()->ball();
    kickRow(27);  // away from the goal: two hops and nothing judged
    stage().advance(0.55f);
    EXPECT_EQ(effectCount("penguin.ogg"), 1u);
    EXPECT_EQ(effectCount("ball fall.ogg"), 1u);
    EXPECT_NEAR(ball->scale(), game()->refS() / 2, 1e-4);
    // The ball is gone by 1.55 s, well before the 2.6 s at which a ball that never flew is hidden.
    stage().advance(1.0f);
    EXPECT_FALSE(ball->isVisible());
    EXPECT_EQ(effectCount("oh ops.ogg") + effectCount("aha.ogg"), 0u);
}

}  // namespace
}  // namespace footballtest
