// The match clock and its bar: forty seconds and the two ticks past them, bonus seconds, the bar
// that follows the seconds left, and the pause that stops it all, tried through the pause button.

#include <filesystem>

#include <gtest/gtest.h>

#include "EggTestSupport.h"
#include "platform/director/Director.h"
#include "shell/AppDelegate.h"

namespace eggtest {
namespace {

// Runs matches to chosen moments and checks that the seconds left, the bar and its marker agree
// there. The clock loses one at each whole second and bonuses add five, while the bar glides
// towards each new value, so most checks wait until shortly before the next tick. The later tests
// stop everything with the pause button, then try egg taps, the app's trip to the background and
// the ways out of the game. That pause also holds the shared director, so it must be lifted before
// another scene can run.
class EggClock : public EggFixture {
protected:
    float markerX() const { return reference(game()->timeMarker()->position()).x; }
};

// Each check comes about 0.95 s after a tick, when the bar has all but ended its one-second step.
constexpr float kBarStep = 2.49f * 0.1f;
// The marker moves 10.375 reference units a second. With about 0.05 of a step still to go at each
// check, a tenth of a step is tolerance enough.
constexpr float kMarkerStep = 10.375f * 0.1f;

TEST_F(EggClock, TheMatchEndsOnTheFortySecondTickWithoutBonuses) {
    start();
    EXPECT_EQ(game()->secondsLeft(), 40);
    EXPECT_FLOAT_EQ(game()->timeBar()->percentage(), Egg_Shooting::kBarFull);
    EXPECT_FLOAT_EQ(markerX(), 720);
    runTo(10.95f);
    EXPECT_EQ(game()->secondsLeft(), 30);
    // Ten ticks take 24.9 off the full 99.6, which leaves 74.7; the marker has gone 103.75 to the
    // left, to 616.25.
    EXPECT_NEAR(game()->timeBar()->percentage(), 99.6f - 10 * 2.49f, kBarStep);
    EXPECT_NEAR(markerX(), 720 - 10 * 10.375f, kMarkerStep);
    runTo(40.95f);
    EXPECT_EQ(game()->secondsLeft(), 0);
    EXPECT_NEAR(game()->timeBar()->percentage(), 0, kBarStep) << "the bar empties with the fortieth second";
    runTo(41.95f);
    // Zero does not end the match: the clock goes one below it, and the tick after that ends play
    // and sets the seconds back to 0.
    EXPECT_EQ(game()->secondsLeft(), -1);
    EXPECT_FALSE(game()->isTimeUp());
    runTo(42.05f);
    EXPECT_TRUE(game()->isTimeUp());
    EXPECT_EQ(game()->secondsLeft(), 0);
    runTo(42.3f);
    // Forty steps leave the marker at 305, so time-up itself takes it the last 10 units to 295.
    EXPECT_NEAR(markerX(), 295, 0.1f);
    EXPECT_FLOAT_EQ(game()->timeBar()->percentage(), 0);
}

TEST_F(EggClock, ABonusAddsFiveSecondsToTheMatch) {
    start();
    // Ten eggs earn one bonus, which moves the end from the tick at 42 seconds to the one at 47.
    destroyEggs(10);
    ASSERT_EQ(effectCount("Great.ogg"), 1u);
    runTo(46.95f);
    EXPECT_FALSE(game()->isTimeUp());
    runTo(47.05f);
    EXPECT_TRUE(game()->isTimeUp()) << "forty-two seconds and five more";
}

// Bonuses past forty seconds fill the bar no further, and it starts to shrink only when the seconds
// left come down to forty; it is empty exactly when they run out.
TEST_F(EggClock, TheBarFollowsTheSecondsLeftPastAFullBar) {
    start();
    // Two bonuses on top of forty seconds, before the first tick.
    destroyEggs(20);
    ASSERT_EQ(game()->secondsLeft(), 50);
    runTo(0.9f);
    EXPECT_FLOAT_EQ(game()->timeBar()->percentage(), Egg_Shooting::kBarFull);
    EXPECT_FLOAT_EQ(markerX(), 720);
    runTo(5.95f);
    // Five ticks are gone, but 45 is still above the forty that fill the bar, so neither bar nor
    // marker has moved.
    EXPECT_EQ(game()->secondsLeft(), 45);
    EXPECT_FLOAT_EQ(game()->timeBar()->percentage(), Egg_Shooting::kBarFull);
    EXPECT_FLOAT_EQ(markerX(), 720);
    runTo(20.95f);
    EXPECT_EQ(game()->secondsLeft(), 30);
    EXPECT_NEAR(game()->timeBar()->percentage(), 30 * 2.49f, kBarStep);
    runTo(50.95f);
    EXPECT_EQ(game()->secondsLeft(), 0);
    EXPECT_NEAR(game()->timeBar()->percentage(), 0, kBarStep);
    EXPECT_NEAR(markerX(), 720 - 40 * 10.375f, kMarkerStep);
}

TEST_F(EggClock, ABonusDuringATickIsNotUndoneByIt) {
    start();
    // The tenth tick has just come and the bar is on its way down to 30 seconds when the bonus
    // arrives.
    runTo(10.2f);
    destroyEggs(10);
    ASSERT_EQ(effectCount("Great.ogg"), 1u);
    runTo(10.85f);
    ASSERT_EQ(game()->secondsLeft(), 35);
    // The bar must stand at 35 * 2.49 = 87.15 before the eleventh tick. The tolerance is far below
    // one step, so a glide to the old value that went on after the bonus would show.
    EXPECT_NEAR(game()->timeBar()->percentage(), 35 * 2.49f, 0.01f);
}

TEST_F(EggClock, WhilePausedTheClockStandsAndEggTapsDoNothing) {
    start();
    // Stopping halfway between two ticks means that the 2 seconds after the pause cross exactly
    // two of them.
    runTo(3.5f);
    tap(kPauseButton);
    ASSERT_TRUE(game()->isPaused());
    EXPECT_TRUE(platform::Director::shared().isPaused());
    EXPECT_TRUE(std::filesystem::exists(stage().dataFolder() + "/Image_Save.png"));
    EXPECT_FALSE(game()->settingsOverlay()->isVisible());
    const int left = game()->secondsLeft();
    const float bar = game()->timeBar()->percentage();
    const std::size_t shots = effectCount("cannon burst.ogg");
    // Both kinds of tap are tried, since either a score or a shot would show that the pause let it
    // through.
    tapMatching();
    tapWrong();
    stage().advance(5);
    EXPECT_EQ(game()->secondsLeft(), left);
    EXPECT_FLOAT_EQ(game()->timeBar()->percentage(), bar);
    EXPECT_EQ(game()->score(), 0);
    EXPECT_EQ(effectCount("cannon burst.ogg"), shots);
    EXPECT_TRUE(game()->eggButtonMenu(1)->fetchEnable()) << "a tap while paused locked the buttons";

    tap(kPauseButton);
    EXPECT_FALSE(game()->isPaused());
    EXPECT_TRUE(game()->settingsOverlay()->isVisible());
    stage().advance(2);
    EXPECT_EQ(game()->secondsLeft(), left - 2);
    tapMatching();
    EXPECT_EQ(game()->score(), 1);
}

TEST_F(EggClock, ThePauseOutlivesTheBackgroundAndOnlyItsButtonLiftsIt) {
    start();
    tap(kPauseButton);
    AppDelegate delegate;
    // Coming back to the foreground must not resume the director while the player's own pause
    // holds.
    delegate.applicationDidEnterBackground();
    delegate.applicationWillEnterForeground();
    EXPECT_TRUE(platform::Director::shared().isPaused());
    const int left = game()->secondsLeft();
    stage().advance(3);
    EXPECT_EQ(game()->secondsLeft(), left);
    tap(kPauseButton);
    stage().advance(1);
    EXPECT_EQ(game()->secondsLeft(), left - 1);
}

struct LeaveCase {
    const char* name;
    platform::Vec2 shortcut;  // none: the Back key
    bool back;
};

// Runs the test once for each way out, on the same fixture as the clock tests.
class LeavingPaused : public EggClock, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingPaused, OnlyBackLeavesAndTheHubRunsUnpaused) {
    const LeaveCase& c = GetParam();
    start();
    tap(kPauseButton);
    // Kept to compare identity later: a replay or another game would be a different object.
    Egg_Shooting* paused = game();
    if (c.back)
        stage().pressBack();
    else
        tap(c.shortcut);
    stage().advance(2);
    if (!c.back) {
        EXPECT_EQ(game(), paused) << "a shortcut left the paused game";
        EXPECT_TRUE(platform::Director::shared().isPaused());
        return;
    }
    // The director is shared by all scenes, so a pause left behind would freeze the hub as well.
    EXPECT_FALSE(platform::Director::shared().isPaused());
    EXPECT_FALSE(SnapshotPause::isHeld());
    EXPECT_EQ(lastSceneClass(), "HelloWorld");
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Ways, LeavingPaused,
                         testing::Values(LeaveCase{"Back", {}, true}, LeaveCase{"MenuShortcut", kMenuShortcut, false},
                                         LeaveCase{"NextShortcut", kNextShortcut, false}),
                         [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eggtest
