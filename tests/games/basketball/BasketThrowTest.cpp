// Throws made with the finger: which hoops they score in, what does not throw, and that the same
// touches always give the same flight.

#include <vector>

#include "BasketballTestSupport.h"

namespace baskettest {
namespace {

// Sends touches to the waiting ball and steps the frames until it has flown, then reads the goals,
// the sliding hoops, the drawing order and the physics bodies. A throw is given by its sideways
// and upward parts, and the upward one decides how many hoops the ball can fall through. The rims
// turn solid only when the ball starts to fall, so a flight has a rising and a falling half that
// are checked differently. The next ball appearing marks the end of a throw.
class BasketThrow : public BasketFixture {};

TEST_F(BasketThrow, AStraightThrowScoresInEveryHoopItFallsThroughFromAbove) {
    struct Case {
        float dy;
        int goals;
        int fallingZ;  // the thrown ball's z once it falls: between the nets of the highest hoop below
        std::array<bool, 3> sliding;
    };
    // An upward part of 24 clears the middle hoop but not the top one: the ball falls through two
    // hoops, scores 2, sets hoops 1 and 2 sliding and is drawn at z 10. Hoop 0 is the top one,
    // hoop 2 the lowest.
    const Case cases[] = {
        {12, 0, Basketball1::kBallZ, {false, false, false}},  // never above the lowest hoop
        {16, 1, 12, {false, false, true}},
        {24, 2, 10, {false, true, true}},
        {30, 3, 8, {true, true, true}},
    };
    for (const Case& c : cases) {
        start();
        ASSERT_TRUE(throwBall({0, c.dy}));
        TiqImage* thrown = game()->ballSprite();
        // Until the ball starts to fall: the rims turn solid then, whatever the height.
        for (int frame = 0;
             frame < 200 && BasketWorld::groupOf(game()->hoop(0).leftRim) != BasketWorld::kSolidGroup;
             ++frame)
            stage().frame();
        ASSERT_EQ(BasketWorld::groupOf(game()->ball()), BasketWorld::kSolidGroup) << "dy " << c.dy;
        // Checked at the turn, before the goals: the ball has to be between the right nets before
        // it drops through them.
        EXPECT_EQ(thrown->zOrder(), c.fallingZ) << "dy " << c.dy;
        waitForNextBall();
        // Goals come on the way down, so they are complete once the next ball is there.
        EXPECT_EQ(game()->goals(), c.goals) << "dy " << c.dy;
        EXPECT_EQ(text(game()->goalCounter()), c.goals ? std::to_string(c.goals) : "00") << "dy " << c.dy;
        for (int h = 0; h < 3; ++h)
            EXPECT_EQ(game()->hoop(h).isSliding(), c.sliding[h]) << "dy " << c.dy << " hoop " << h;
    }
}

TEST_F(BasketThrow, ABallRisingThroughAHoopAndFallingBesideItScoresNothing) {
    start();
    // Straight up, a throw of 16 scores once. The sideways 3 carries the ball out of the hoop
    // before it falls back.
    ASSERT_TRUE(throwBall({3, 16}));
    const BasketHoop& lowest = game()->hoop(2);
    // Without these two, a ball that missed the hoop altogether would also score nothing and pass
    // the test.
    bool metLowerRising = false, metUpperRising = false;
    float lastHeight = ballHeight();
    while (!game()->isBallReady()) {
        stage().frame();
        // Rising is judged against the height one frame earlier, so that sensors met on the way
        // down do not count.
        const bool rising = ballHeight() > lastHeight;
        lastHeight = ballHeight();
        const platform::Rect ball = game()->ballSprite()->boundingBox();
        if (rising && ball.intersectsRect(lowest.lowerSensor->boundingBox())) metLowerRising = true;
        if (rising && ball.intersectsRect(lowest.upperSensor->boundingBox())) metUpperRising = true;
    }
    EXPECT_TRUE(metLowerRising && metUpperRising) << "the ball went up through the lowest hoop's sensors";
    EXPECT_EQ(game()->goals(), 0);
    EXPECT_FALSE(lowest.isSliding());
    EXPECT_EQ(effectCount("basket movements.ogg"), 0u);
}

TEST_F(BasketThrow, OnlyAFingerOnTheWaitingBallGrabsIt) {
    start();
    // Beside the ball: nothing to drag.
    stage().touchDown(300, 125);
    stage().touchMove(300, 200);
    stage().touchUp(300, 300);
    EXPECT_TRUE(game()->isBallReady());
    EXPECT_FALSE(game()->isHolding());
    EXPECT_EQ(effectCount("basket ball.ogg"), 0u);
    EXPECT_EQ(game()->physics().mouseJoint(), nullptr);

    // On the ball: held, and the ball comes to the finger.
    stage().touchDown(520, 130);
    EXPECT_TRUE(game()->isHolding());
    EXPECT_NE(game()->physics().mouseJoint(), nullptr);
    EXPECT_NEAR(ballPlace().x, 520, 1);
    stage().touchUp(520, 130);
    // Letting go throws the ball even when the finger has not been dragged.
    EXPECT_FALSE(game()->isBallReady());

    // A ball in flight cannot be grabbed.
    stage().touchDown(ballPlace().x, ballPlace().y);
    // The touch lands on the ball's present place, so it is refused because the ball is flying,
    // not because the finger missed.
    EXPECT_FALSE(game()->isHolding());
    stage().touchUp(ballPlace().x, ballPlace().y);
}

TEST_F(BasketThrow, AFingerThatDropsTooLowOrABallDraggedTooHighThrowsAtOnce) {
    start();
    stage().touchDown(kBall.x, kBall.y);
    // Height 75 is under the limit of 80, so the move itself throws, before the finger is lifted.
    stage().touchMove(kBall.x, 75);
    EXPECT_FALSE(game()->isHolding()) << "a finger below height 80 throws";
    EXPECT_EQ(effectCount("basket ball.ogg"), 1u);
    EXPECT_EQ(game()->physics().ballRest(), nullptr) << "the rest goes with the throw";
    stage().touchUp(kBall.x, 75);
    waitForNextBall();
    ASSERT_TRUE(game()->isBallReady());
    EXPECT_NE(game()->physics().ballRest(), nullptr);

    // A slow drag: held while the ball stays under the hold line, thrown on the first move above it.
    stage().touchDown(kBall.x, kBall.y);
    float y = kBall.y;
    // The bound on y ends the loop if the ball is never let go, and the check after it then fails.
    while (game()->isHolding() && y < 700) {
        EXPECT_LT(ballHeight(), 264 + 10) << "held above the hold line";
        stage().touchMove(kBall.x, y += 4);
    }
    EXPECT_FALSE(game()->isHolding());
    EXPECT_GE(ballHeight(), 250);
    stage().touchUp(kBall.x, y);
    // One sound for each of the two throws: lifting the finger afterwards did not throw again.
    EXPECT_EQ(effectCount("basket ball.ogg"), 2u);
}

class BasketReplay : public BasketFixture {
protected:
    // Stores x and y for 150 frames of each throw and then the goals so far, 301 values a throw.
    // The fixed number of frames keeps both recordings the same length and starts the next throw
    // on the same frame in each.
    std::vector<float> record(const std::vector<Throw>& throws) {
        start({.seed = 21});
        std::vector<float> trace;
        for (const Throw& how : throws) {
            throwBall(how);
            for (int frame = 0; frame < 150; ++frame) {
                stage().frame();
                trace.push_back(ballPlace().x);
                trace.push_back(ballPlace().y);
            }
            trace.push_back(static_cast<float>(game()->goals()));
        }
        return trace;
    }
};

TEST_F(BasketReplay, TheSameSeedAndTouchesGiveTheSameFlightsAndGoals) {
    const std::vector<Throw> throws = {{0, 30}, {2, 24}, {-3, 28}, {0, 16}};
    const std::vector<float> first = record(throws);
    const std::vector<float> second = record(throws);
    ASSERT_EQ(first.size(), second.size());
    // Compared without a tolerance: the smallest drift in one frame's position fails the test.
    EXPECT_EQ(first, second);
    // The last value recorded is the goal total, so this rules out two equal series of misses.
    EXPECT_GT(first.back(), 0) << "the series scores";
}

TEST_F(BasketThrow, BallsOfFinishedThrowsAreRemovedOnceFarBelowTheScreen) {
    start();
    for (int i = 0; i < 3; ++i) {
        throwBall({0, 12});
        waitForNextBall();
    }
    // Right after the last throw an old ball is still falling, so the zero below comes from
    // removal and not from an empty start.
    EXPECT_GE(game()->finishedBallCount(), 1u);
    stage().advance(3);
    EXPECT_EQ(game()->finishedBallCount(), 0u);
    // Nine bodies: one for the walls, one for the rest, two rims on each of three hoops, and one
    // ball.
    EXPECT_EQ(game()->physics().world().GetBodyCount(), 1 + 1 + 6 + 1)
        << "walls, rest, rims, the waiting ball";
}

}  // namespace
}  // namespace baskettest
