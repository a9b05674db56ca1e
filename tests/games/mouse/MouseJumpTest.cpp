// The swipe that launches a jump, the landing on the ring against the fall, the mirrored mouse, the
// swipe's error by level and the arrow of the higher levels.

#include <algorithm>
#include <cmath>

#include "MouseTestSupport.h"

namespace mousetest {
namespace {

// Swipes the ring in reference units and follows the jump through its stages: the launch, the
// judgment 0.42 s later and the rest, when the ring is home and the mouse on the other bank.
// Running actions on the ring are what counts as jumping. The tests step the clock to a known
// point between these stages and read score, faces, sounds and positions there, so the waits
// depend on the jump's timing. The later tests turn to the values that change with the level, read
// from the game or straight from the level table.
class MouseJump : public MouseFixture {};

struct SwipeCase {
    const char* name;
    platform::Vec2 from;
    platform::Vec2 to;
    bool launches;
};

class Swipe : public MouseJump, public testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipe, LaunchesOnlyFromTheRingUpwardsAndLongEnough) {
    const SwipeCase& c = GetParam();
    start();
    swipe(c.from, c.to);
    stage().frame();
    EXPECT_EQ(isJumping(), c.launches);
    // The ring and the mouse must start together, so a refused swipe may leave no action on
    // either.
    EXPECT_EQ(game()->mouse()->numberOfRunningActions() > 0, c.launches);
}

// The two swipes about the minimum rise 20 and 21 units: exactly 20 is refused, 21 launches. The
// last case is far longer, 160 units to the side, but ends 40 lower than it began, so length alone
// is not enough.
INSTANTIATE_TEST_SUITE_P(Cases, Swipe,
                         testing::Values(SwipeCase{"UpFromTheRing", kRing, {512, 400}, true},
                                         SwipeCase{"NotFromTheRing", {300, 120}, {512, 400}, false},
                                         SwipeCase{"ExactlyTheMinimum", {510, 125}, {510, 145}, false},
                                         SwipeCase{"JustOverTheMinimum", {510, 125}, {510, 146}, true},
                                         SwipeCase{"EndingBelowTheRingsHome", {560, 140}, {400, 100}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseJump, ASecondSwipeDuringAJumpIsIgnored) {
    start();
    swipeToArrow();
    // After 1 s the first jump has been judged but the ring is still on its way home, so a jump is
    // still running when the second swipe comes.
    stage().advance(1.0f);
    const platform::Vec2 ringAt = game()->ring()->position();
    // The swipe starts where the ring is now, not at its home, so it cannot be refused merely for
    // missing the ring.
    swipe(reference(ringAt), {200, 600});
    // Long enough for a second jump to be judged as well, had one started; the score would then
    // show it.
    waitForJudgment();
    EXPECT_EQ(game()->score(), 1) << "the second swipe changed nothing of the first jump";
    stage().advance(1.2f);
    EXPECT_EQ(game()->ring()->position(), game()->ringHome());
    EXPECT_FALSE(isJumping());
}

TEST_F(MouseJump, LandingOnTheRingScoresAndCrossesTheRiver) {
    start();
    const float arrowX = arrowAt().x;
    swipeToArrow();
    waitForJudgment();
    EXPECT_EQ(game()->score(), 1);
    EXPECT_EQ(game()->scoreLabel().string(), "1");
    EXPECT_EQ(game()->scoreLabel().shadow()->string(), "1");
    EXPECT_EQ(effectCount("rat fall in water.ogg"), 0u);
    // The praise is drawn from four voices, so only the sum is certain: exactly one of them plays.
    EXPECT_EQ(effectCount("yes yes.ogg") + effectCount("very nice.ogg") + effectCount("good going.ogg") +
                  effectCount("you doing good keep going.ogg"),
              1u);
    EXPECT_EQ(game()->expression()->texture()->name(), "Mouse_happy.png");
    EXPECT_EQ(game()->body()->texture()->name(), "Body_front.png");
    EXPECT_NE(arrowAt().x, arrowX) << "levels 1 to 5 move the arrow after a landing";
    waitForRest();
    // On the left bank now, mirrored in place: it still covers its x to x + 144.
    EXPECT_EQ(game()->mouse()->scaleX(), -1);
    EXPECT_EQ(game()->mouse()->position(), points(MouseGame::kLeftBank));
    const platform::Rect box = game()->mouse()->boundingBox();
    EXPECT_NEAR(box.minX(), game()->mouse()->positionX(), 0.01);
    EXPECT_NEAR(box.maxX(), game()->mouse()->positionX() + MouseGame::kMouseSize * u(), 0.01);
    // The body changed to the front view for the jump and is back to the side view at rest.
    EXPECT_EQ(game()->body()->texture()->name(), "sidebody.png");
    EXPECT_GE(box.minX(), 0) << "the mirrored mouse stays in the window";
}

TEST_F(MouseJump, AMirroredMouseLandsBackOnTheRightBank) {
    start();
    // The first landing takes the mouse to the left bank and mirrors it, the second brings it back
    // and undoes the mirroring.
    land(2);
    EXPECT_EQ(game()->mouse()->scaleX(), 1);
    EXPECT_EQ(game()->mouse()->position(), points(MouseGame::kRightBank));
}

TEST_F(MouseJump, MissingTheRingFallsIntoTheWater) {
    start();
    swipeToArrow(200);
    waitForJudgment();
    EXPECT_EQ(game()->score(), 0);
    EXPECT_EQ(effectCount("rat fall in water.ogg"), 1u);
    EXPECT_EQ(effectCount("be careful.ogg") + effectCount("better luck next time.ogg") +
                  effectCount("oh you fell down in the water.ogg") + effectCount("ops.ogg"),
              1u);
    EXPECT_TRUE(game()->splash()->isVisible());
    EXPECT_EQ(game()->expression()->texture()->name(), "Mouse_sad.png");
    // The sad face is still there 0.5 s after the launch and gone at about 1.5 s, before the jump
    // has come to rest.
    stage().advance(1.0f);
    EXPECT_EQ(game()->expression()->texture()->name(), "Mouse_normal.png");
    waitForRest();
    EXPECT_FALSE(game()->splash()->isVisible());
    EXPECT_EQ(game()->mouse()->scaleX(), -1) << "after a fall too the mouse goes to the other bank";
}

TEST_F(MouseJump, TheEncouragementIsLockedForFiveSeconds) {
    start();
    for (int i = 0; i < 2; ++i) {
        swipeToArrow(200);
        waitForRest();
    }
    EXPECT_EQ(effectCount("rat fall in water.ogg"), 2u);
    // Two misses take a little over 4.4 s, so the lock set by the first still holds. It opens
    // within the next second, which also shows that the second fall does not start the five
    // seconds again.
    EXPECT_TRUE(game()->isEncouragementLocked());
    stage().advance(1.0f);
    EXPECT_FALSE(game()->isEncouragementLocked());
}

TEST_F(MouseJump, TheSwipesErrorGrowsWithTheLevelAndVanishesFromLevelSix) {
    float previousWidest = 0;
    for (int level = 1; level <= 7; ++level) {
        start({.level = level});
        const float spread = MouseLevel::forLevel(level).swipeSpread;
        float widest = 0;
        for (int i = 0; i < 400; ++i) {
            const float error = game()->GetSwipeVariation() / u();
            // The spread is the whole width, centred on 0, so an error reaches half of it at most
            // to either side. The small allowance covers rounding from the division by u().
            ASSERT_LE(std::abs(error), spread / 2 + 0.001f) << "level " << level;
            widest = std::max(widest, std::abs(error));
        }
        if (level <= 5) {
            // The widest error of 400 stands for the level. It starts from 0, so level 1 must
            // already show some error.
            EXPECT_GT(widest, previousWidest) << "level " << level;
            // The draws must also come near the limit: a spread of 40 would allow errors up to 20
            // and ask for one above 18.
            EXPECT_GT(widest, 0.9f * spread / 2) << "level " << level;
        } else {
            EXPECT_EQ(widest, 0) << "level " << level;
        }
        previousWidest = widest;
    }
}

struct MovingCase {
    int level;
    float scale;
    // Seconds between the arrow's own moves; 0 where only a landing moves it.
    float period;
};

class MovingArrow : public MouseJump, public testing::WithParamInterface<MovingCase> {};

TEST_P(MovingArrow, FromLevelSixTheArrowMovesAndRingAndArrowShrink) {
    const MovingCase& c = GetParam();
    start({.level = c.level});
    for (TiqImage* node : {game()->ring(), game()->arrow()}) {
        EXPECT_FLOAT_EQ(node->scaleX(), c.scale * u());
        EXPECT_FLOAT_EQ(node->scaleY(), c.scale * v());
    }
    const float before = arrowAt().x;
    // At 80% of the period the arrow must still stand, and at 110% it must have moved once: for
    // 1.6 s these are 1.28 s and 1.76 s. An arrow without a period is watched for 3 s instead.
    stage().advance(c.period > 0 ? c.period * 0.8f : 3.0f);
    EXPECT_EQ(arrowAt().x, before) << "not yet";
    if (c.period == 0) return;
    stage().advance(c.period * 0.3f);
    EXPECT_NE(arrowAt().x, before);
    EXPECT_GE(arrowAt().x, 290);
    EXPECT_LT(arrowAt().x, 740);
}

INSTANTIATE_TEST_SUITE_P(Levels, MovingArrow,
                         testing::Values(MovingCase{5, 1.0f, 0}, MovingCase{6, 0.98f, 1.6f},
                                         MovingCase{10, 0.9f, 0.8f}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(MouseJump, TheArrowKeepsMovingWhileTheMouseIsInTheAirAndTheJumpStillLands) {
    start({.level = 10});
    stage().advance(0.7f);  // just before the arrow's move at 0.8 s
    swipeToArrow();
    waitForJudgment();
    EXPECT_EQ(game()->score(), 1) << "the jump aims at where the arrow was at the launch";
    const float after = arrowAt().x;
    // One full period of level 10, so one move must fall within it, wherever in the period the
    // wait begins.
    stage().advance(0.8f);
    EXPECT_NE(arrowAt().x, after);
}

TEST(MouseLevelTable, LevelsElevenAndUpShareTheLastRow) {
    for (int level : {11, 20}) {
        const MouseLevel row = MouseLevel::forLevel(level);
        EXPECT_FLOAT_EQ(row.ringScale, 0.85f);
        // The period is checked against a range, not one number, because the last row allows from
        // 0.4 s up to, but not including, 0.6 s.
        EXPECT_GE(row.arrowPeriod, 0.4f);
        EXPECT_LT(row.arrowPeriod, 0.6f);
        EXPECT_EQ(row.swipeSpread, 0);
    }
    // A level below the table's start gets the first row's spread, not the last one's.
    EXPECT_EQ(MouseLevel::forLevel(0).swipeSpread, MouseLevel::forLevel(1).swipeSpread);
}

}  // namespace
}  // namespace mousetest
