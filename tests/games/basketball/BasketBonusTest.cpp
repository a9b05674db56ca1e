// The clock and the bird flying by: their flights, what a hit adds, once per ball.

#include <cmath>

#include "BasketballTestSupport.h"
#include "platform/scene/ParticleSystem.h"

namespace baskettest {
namespace {

// Brings the clock or the bird into a running match and reads back what it did to the seconds, the
// goals, the sounds and the running actions. Flights are started by calling their launch methods
// directly, or are left to the game's timers. Hits are made by parking a flyer at x 512 and
// throwing a ball straight up through it. The match timer also moves the seconds, so it has to be
// stopped before a bonus can be measured exactly.
class BasketBonus : public BasketFixture {
protected:
    // Holds the flyer still where a straight throw passes it.
    void parkInThePath(TiqImage* flyer, float height = 420) {
        // A flight still running would carry the flyer away from the place set below. Showing it
        // again matters after a hit, which leaves the clock hidden.
        flyer->stopAllActions();
        flyer->setVisible(true);
        flyer->setPosition(points({512, height}));
    }
};

TEST_F(BasketBonus, TheClockFliesAlongAHoopRowAndSaysItsLineOnce) {
    start();
    for (int flight = 0; flight < 3; ++flight) {
        game()->fun_TimeMovement(0);
        const float row = reference(game()->clock()->position()).y;
        EXPECT_TRUE(std::fabs(row - 659) < 0.01f || std::fabs(row - 509) < 0.01f ||
                    std::fabs(row - 359) < 0.01f)
            << row;
        stage().advance(2);
        EXPECT_TRUE(game()->clock()->isVisible());
        // The flight covers 1900 units in 4 s from x -500, so at 2 s it stands at -500 + 950 =
        // 450. The next 2.1 s carry it past its end, at 1400.
        EXPECT_NEAR(reference(game()->clock()->position()).x, -500 + 1900 * 2 / 4.0f, 10);
        stage().advance(2.1f);
        EXPECT_NEAR(reference(game()->clock()->position()).x, 1400, 0.5f);
    }
    EXPECT_EQ(effectCount("basket_Tap on the clock.ogg"), 1u);
}

TEST_F(BasketBonus, HittingTheClockAddsFiveSecondsOncePerBall) {
    start();
    // The match timer stands still, so that only the bonuses move the seconds.
    TiqTimer::TiqUnschedule(game(), &Basketball1::fun_Timer);
    const int before = game()->secondsLeft();
    parkInThePath(game()->clock());
    ASSERT_TRUE(throwBall({0, 20}));
    // Stops on the frame of the hit. The limit of 60 frames keeps a miss from looping on, and the
    // assertion below tells the two apart.
    for (int frame = 0; frame < 60 && game()->isClockHittable(); ++frame) stage().frame();
    ASSERT_FALSE(game()->isClockHittable()) << "the throw meets the clock";
    EXPECT_EQ(game()->secondsLeft(), before + 5);
    EXPECT_EQ(text(game()->secondsLabel()), std::to_string(before + 5));
    EXPECT_TRUE(game()->bonusSparkle()->isActive());
    stage().advance(0.2f);
    EXPECT_FALSE(game()->clock()->isVisible()) << "the clock flew to the timer and went";

    // Back in the path of the same ball as it falls: nothing more.
    parkInThePath(game()->clock(), 380);
    const int afterHit = game()->secondsLeft();
    waitForNextBall();
    EXPECT_EQ(game()->secondsLeft(), afterHit);
    // A hit sends the clock flying to the timer, so a second one would show here as a running
    // action.
    EXPECT_EQ(game()->clock()->numberOfRunningActions(), 0u) << "the clock was not taken again";
    // The next ball may take it again.
    EXPECT_TRUE(game()->isClockHittable());
    parkInThePath(game()->clock());
    const int second = game()->secondsLeft();
    throwBall({0, 20});
    for (int frame = 0; frame < 60 && game()->isClockHittable(); ++frame) stage().frame();
    EXPECT_EQ(game()->secondsLeft(), second + 5);
    // From 50 at the start, two hits give 50 + 5 + 5 = 60.
    EXPECT_GT(game()->secondsLeft(), 50) << "the clock can take the timer above 50";
}

TEST_F(BasketBonus, HittingTheBirdAddsFiveGoalsOncePerBall) {
    start();
    parkInThePath(game()->bird(), 380);
    // This throw is too low to score in a hoop, so all five goals must come from the bird.
    ASSERT_TRUE(throwBall({0, 12}));
    waitForNextBall();
    EXPECT_EQ(game()->goals(), 5);
    EXPECT_EQ(text(game()->goalCounter()), "5");
    EXPECT_EQ(effectCount("bird hit by ball.ogg"), 1u);
    EXPECT_GT(reference(game()->bird()->position()).y, 5000) << "the bird flew up out of the screen";
    EXPECT_EQ(game()->bird()->numberOfRunningActions(), 0u) << "its flapping stopped too";
}

TEST_F(BasketBonus, EachBirdFlightFlapsOnceWithoutPilingUpAnimations) {
    start();
    for (int flight = 1; flight <= 3; ++flight) {
        game()->fun_BirdFly(0);
        stage().advance(1);
        // Each flight here starts 1 s into the one before, which is still running. If the old
        // actions were left in place, the second flight would show four.
        EXPECT_EQ(game()->bird()->numberOfRunningActions(), 2u)
            << "one flap and one flight, flight " << flight;
        const float x = reference(game()->bird()->position()).x;
        // The bird crosses 1600 units leftwards in 5 s from x 1100, so after 1 s it is at 1100 -
        // 320 = 780.
        EXPECT_NEAR(x, 1100 - 1600 / 5.0f, 10) << "flight " << flight;
    }
    EXPECT_EQ(effectCount("Tap on bird and your goal will increase.ogg"), 1u);
    EXPECT_EQ(effectCount("when bird comes in screen.ogg"), 3u) << "0.8 s after each flight starts";
    // The next line stops the last one.
    EXPECT_EQ(stage().eventsOfType("effect-stop").size(), 3u);
}

TEST_F(BasketBonus, TheFlightsStartOnTheirOwnTimers) {
    GameFixture::start({.seed = 5});
    stage().advance(20);
    EXPECT_EQ(effectCount("basket_Tap on the clock.ogg"), 0u);
    stage().advance(5.1f);
    EXPECT_EQ(effectCount("basket_Tap on the clock.ogg"), 1u) << "between 20 and 25 s";
    EXPECT_EQ(effectCount("Tap on bird and your goal will increase.ogg"), 0u);
    stage().advance(10);
    EXPECT_EQ(effectCount("Tap on bird and your goal will increase.ogg"), 1u) << "between 25 and 35 s";
}

}  // namespace
}  // namespace baskettest
