// Levels, the clock, the end of play and the board: what the score sets up, the frame that ends play
// while the score passes a threshold, time-up with the stored best, the ways out.

#include <string>

#include <gtest/gtest.h>

#include "DuckTestSupport.h"
#include "games/duck_shooting/DuckLevel.h"
#include "menus/BestScore.h"
#include "menus/SettingButtons.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/storage/SettingsStore.h"
#include "toolkit/TiqTimer.h"

using ducktest::DuckFixture;
using ducktest::kSkySpot;
using Pool = DuckShooting::Pool;

namespace {

// Plays whole matches of the duck game through touches and simulated time, and checks the levels,
// the clock and the end board. Points come from ducks held under the finger; the next frame
// compares the score with the level thresholds and sets up what was passed. The level number is a
// global that outlives a game, so some tests spoil it on purpose to see a new game reset it. Time
// is moved in long jumps to reach the boat's crossing, time-up and the board.
constexpr const char* kBoatVoice = "watch save the cat.ogg";

}  // namespace

class DuckPlayTest : public DuckFixture {};

TEST_F(DuckPlayTest, ScoresPastEachThresholdSetUpTheirLevelOnce) {
    struct Step {
        int hits;  // colour ducks, 5 points each
        int level;
        float swimSeconds, walkSeconds, boatSeconds, yellowInterval;
    };
    start();
    // A new game sends the boat every 20 seconds; the rows below then change other timings.
    EXPECT_EQ(game()->timerInterval(DuckTimer::Boat), 20);
    // 40 points is not above 40; 45 is.
    for (Step step : {Step{8, 1, 12, 13, 7, 2}, Step{1, 2, 12, 13, 5, 1}, Step{8, 3, 10, 11, 6, 1}}) {
        // The hits add up over the rows, because the game is not restarted: 8 make 40 points, 1
        // more makes 45 and 8 more make 85, which is past the next threshold of 80.
        scoreByColourDuck(step.hits);
        stage().frame();
        SCOPED_TRACE(game()->score());
        EXPECT_EQ(DUCK_LEVEL_NO, step.level);
        EXPECT_EQ(game()->swimmingSeconds(), step.swimSeconds);
        EXPECT_EQ(game()->walkingSeconds(), step.walkSeconds);
        EXPECT_EQ(game()->boatSeconds(), step.boatSeconds);
        EXPECT_EQ(game()->timerInterval(DuckTimer::SwimYellow), step.yellowInterval);
        // Level 1 is where play starts and is not announced, so the count runs one behind the
        // level.
        EXPECT_EQ(game()->levelUps(), step.level - 1) << "each level announced once";
        EXPECT_EQ(game()->levelLabel().string(), "Level: " + std::to_string(step.level));
    }
    EXPECT_TRUE(game()->sign(Pool::SwimYellow, 0)->isVisible());
    EXPECT_TRUE(game()->sign(Pool::SwimBlack, 4)->isVisible());
    EXPECT_TRUE(game()->sign(Pool::SwimYellow, 1)->isVisible());
    EXPECT_FALSE(game()->sign(Pool::SwimBlack, 1)->isVisible());
    EXPECT_FALSE(game()->sign(Pool::SwimYellow, 4)->isVisible());
}

// Touches between two frames can pass two thresholds at once: both levels are set up and the higher
// one is the level played.
TEST_F(DuckPlayTest, TwoThresholdsPassedInOneFrameEndAtTheHigherLevel) {
    start();
    // scoreByColourDuck would run a frame after each hit, and level 2 would be set up alone at 45
    // points. Bare touches keep all 17 hits between two frames.
    for (int i = 0; i < 17; ++i) {  // 85 points before the next frame
        holdDuck(Pool::SwimColor, 0, kSkySpot);
        stage().touchDown(kSkySpot.x, kSkySpot.y);
        stage().touchUp(kSkySpot.x, kSkySpot.y);
    }
    ASSERT_EQ(game()->score(), 85);
    stage().frame();
    EXPECT_TRUE(game()->isLevelSetUp(2));
    EXPECT_TRUE(game()->isLevelSetUp(3));
    EXPECT_EQ(DUCK_LEVEL_NO, 3);
    // The timers must hold level 3's values, which shows that level 2's setup did not overwrite
    // them.
    EXPECT_EQ(game()->timerInterval(DuckTimer::SwimBlack), 11);
    EXPECT_EQ(game()->swimmingSeconds(), 10);
    EXPECT_TRUE(game()->sign(Pool::SwimYellow, 0)->isVisible());
    EXPECT_TRUE(game()->sign(Pool::SwimYellow, 1)->isVisible());
}

TEST_F(DuckPlayTest, PastLevelElevenEveryFortyPointsAnnouncesALevelWithTheTimersUnchanged) {
    start();
    // A frame follows each hit, so the levels are passed one at a time on the way to 405 points.
    scoreByColourDuck(81);  // 405
    stage().frame();
    EXPECT_EQ(DUCK_LEVEL_NO, 11);
    EXPECT_EQ(game()->timerInterval(DuckTimer::WalkColor), 8);
    const int announced = game()->levelUps();
    // 88 hits in all make 440 points, enough for exactly one more level.
    scoreByColourDuck(7);  // 440
    stage().frame();
    EXPECT_EQ(DUCK_LEVEL_NO, 12);
    EXPECT_EQ(game()->levelUps(), announced + 1);
    EXPECT_EQ(game()->timerInterval(DuckTimer::WalkColor), 8);
    EXPECT_EQ(game()->swimmingSeconds(), 4);
    EXPECT_EQ(game()->walkingSeconds(), 3);
}

// The bomb that ends play also passes 80 points: play ends in that frame and nothing is set up
// again behind the board.
TEST_F(DuckPlayTest, TheFrameThatEndsPlayNeverSetsUpALevel) {
    start();
    scoreByColourDuck(16);  // 80, level 2 with its bomb signs
    stage().frame();
    ASSERT_EQ(DUCK_LEVEL_NO, 2);
    stage().advance(56.0f);
    // The bomb takes 5 seconds, so at most 5 may be left for it to end play, but more than 0, or
    // the clock would have ended play by itself.
    ASSERT_LE(game()->timeLeft(), 5);
    ASSERT_GT(game()->timeLeft(), 0);
    // This duck carries the bomb sign: the tap gives 1 point, from 80 to 81 and past the
    // threshold, and takes the last seconds in the same frame.
    holdDuck(Pool::SwimYellow, 0, kSkySpot);
    tap(kSkySpot);
    stage().frame();
    EXPECT_TRUE(game()->isGameOver());
    EXPECT_EQ(game()->score(), 81);
    EXPECT_EQ(DUCK_LEVEL_NO, 2);
    EXPECT_FALSE(game()->isLevelSetUp(3));
    // Counted after play has ended, so that whatever the following 30 seconds add would come from
    // a timer or level check still running behind the board.
    const int announced = game()->levelUps();
    const std::size_t boatVoices = effectCount(kBoatVoice);
    EXPECT_FALSE(game()->isScheduled(platform::timerSelector(&DuckShooting::MoveBoat)));
    EXPECT_FALSE(game()->isScheduled(platform::timerSelector(&DuckShooting::GenerateSwimmingDuck_Yellow)));
    stage().advance(30.0f);
    EXPECT_EQ(effectCount(kBoatVoice), boatVoices);
    EXPECT_EQ(game()->levelUps(), announced);
    EXPECT_EQ(game()->board().ownValue()->string(), "81");
}

TEST_F(DuckPlayTest, TimeUpAtSixtySecondsStoresTheBestOnlyWhenStrictlyGreater) {
    struct Case {
        int stored;
        int expectedStored;
        const char* bestShown;
    };
    for (Case c : {Case{0, 5, "5"}, Case{5, 5, "5"}, Case{9, 9, "9"}}) {
        SCOPED_TRACE(c.stored);
        // The stored best must be in place before the game starts, and each case gets a fresh
        // game, so the one hit below always ends at 5 points.
        GameFixture::start({.beforeGame = [stored = c.stored] {
            platform::SettingsStore::shared().setIntForKey(BestScore::kDuckShooting, stored);
        }});
        scoreByColourDuck(1);
        // Just short of a minute play goes on; the next 1.5 seconds carry it past sixty.
        stage().advance(58.5f);
        EXPECT_FALSE(game()->isGameOver());
        stage().advance(1.5f);
        EXPECT_TRUE(game()->isGameOver());
        EXPECT_EQ(game()->timeLabel().string(), "00");
        // A best of 0 is replaced by 5, while 9 stays, and the board shows the best as it stands
        // after that comparison.
        EXPECT_EQ(platform::SettingsStore::shared().intForKey(BestScore::kDuckShooting), c.expectedStored);
        EXPECT_EQ(game()->board().ownValue()->string(), "5");
        EXPECT_EQ(game()->board().bestValue()->string(), c.bestShown);
        EXPECT_FALSE(game()->settingsOverlay()->isVisible());
    }
}

TEST_F(DuckPlayTest, TheBoardIsOutOfReachUntilShownThenHomeAndReplayLeave) {
    start();
    // Scaled to zero height, the home button has no area for a finger to hit.
    EXPECT_EQ(game()->board().home()->scaleY(), 0);
    stage().advance(61.0f);
    ASSERT_TRUE(game()->isGameOver());
    // Gives the board time to open before its buttons are tapped.
    stage().advance(1.5f);
    // Spoils the global level, so that the 1 read after the replay can only come from the new
    // game's own reset.
    DUCK_LEVEL_NO = 4;
    tap({600, 280});
    stage().frames(2);
    EXPECT_EQ(lastSceneClass(), "DuckShooting");
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(DUCK_LEVEL_NO, 1);
    EXPECT_FALSE(game()->isGameOver());
    // One jump over both the minute of play and the opening of the board, as the 61 and 1.5
    // seconds did above.
    stage().advance(62.5f);
    tap({400, 280});
    stage().frames(2);
    EXPECT_EQ(lastSceneClass(), "mainscreen");
}

TEST_F(DuckPlayTest, EveryEntryStartsAtLevelOne) {
    // Level 6 stands for what an earlier game left behind; the label and the timers must start
    // from level 1 all the same.
    GameFixture::start({.beforeGame = [] { DUCK_LEVEL_NO = 6; }});
    EXPECT_EQ(DUCK_LEVEL_NO, 1);
    EXPECT_EQ(game()->levelLabel().string(), "Level: 1");
    EXPECT_EQ(game()->timerInterval(DuckTimer::SwimBlack), 5);
}

// The boat crosses while its body rocks: both show, which a bob by move-by under the crossing's
// move-to on one node could not.
TEST_F(DuckPlayTest, TheBoatCrossesWhileItsBodyRocks) {
    start();
    // Just past the boat's first 20-second interval, so the crossing has only begun.
    stage().advance(20.05f);
    EXPECT_EQ(effectCount(kBoatVoice), 1u);
    const float x = game()->boat()->positionX();
    stage().advance(0.6f);
    // The boat node carries the crossing, to the left, while the rotation and height checked below
    // belong to the body node.
    EXPECT_LT(game()->boat()->positionX(), x);
    EXPECT_NE(game()->boatBody()->rotation(), 0);
    EXPECT_GT(game()->boatBody()->positionY(), game()->boat()->contentSize().height / 2);
}
