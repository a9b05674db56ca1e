// The rainbow band by band, completion at five full bands, the level factor, and Fish_Level across
// a completed level, its next button, the replay and a failure.

#include "FishPickTestSupport.h"
#include "menus/SettingButtons.h"
#include "toolkit/TiqButton.h"

namespace fishtest {
namespace {

// Plays whole levels through the fixture: start a scene at a chosen level, clear the pond, hold
// the ring at its lowest, then send fish of known groups into it. A catch counts in two stages,
// judged at the ring first and added to its rainbow band after the flight, so the tests wait for
// the rainbow before they read a percentage or completion. Fish_Level carries progress from scene
// to scene: completion sets it to the level played plus one, failure sets it to 1. The board tests
// then press a button and read the level of the scene that follows.
class FishLevel : public FishFixture {
protected:
    // Catches `count` fish of the group, one after the other.
    void catchFish(int group, int count) {
        // catchFishOf returns when a fish is judged, not when it lands, so several can be in
        // flight after this loop. The fatal assertion leaves only this helper; callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(catchFishOf(group)) << "group " << group << " catch " << i + 1;
    }
};

struct FactorCase {
    int level;
    int factor;
    // Not always equal to the factor: a band is full only above 98 percent, so factor 7 needs 8
    // catches.
    int catchesPerBand;
};

class Levels : public FishLevel, public testing::WithParamInterface<FactorCase> {};

TEST_P(Levels, EachBandTakesItsShareOfCatchesAndFiveFullBandsComplete) {
    const FactorCase& c = GetParam();
    start({.level = c.level});
    EXPECT_EQ(game()->levelFactor(), c.factor);
    EXPECT_EQ(game()->levelLabel()->string(), "Level " + std::to_string(c.level));
    quietPond();
    ASSERT_NO_FATAL_FAILURE(lowerRing());
    for (int group = 1; group <= 5; ++group) {
        ASSERT_NO_FATAL_FAILURE(catchFish(group, c.catchesPerBand - 1));
        waitForTheRainbow();
        EXPECT_LE(game()->rainbow().percentage(group), 98) << "band " << group << " one catch short";
        ASSERT_NO_FATAL_FAILURE(catchFish(group, 1));
        if (group < 5) {
            waitForTheRainbow();
            EXPECT_GT(game()->rainbow().percentage(group), 98) << "band " << group;
            for (int later = group + 1; later <= 5; ++later)
                EXPECT_FLOAT_EQ(game()->rainbow().percentage(later), 0);
            EXPECT_FALSE(game()->isLevelComplete());
            EXPECT_FALSE(game()->board().isShown());
        }
    }
    waitForTheRainbow();
    EXPECT_TRUE(game()->isLevelComplete());
    EXPECT_TRUE(game()->isGameOver());
    EXPECT_TRUE(game()->board().isShown());
    EXPECT_EQ(Fish_Level, c.level + 1);
}

INSTANTIATE_TEST_SUITE_P(Factor, Levels,
                         testing::Values(FactorCase{1, 1, 1}, FactorCase{3, 3, 3},
                                         // 7 x 14 = 98 is not above 98: the eighth catch fills it.
                                         FactorCase{6, 7, 8}),
                         [](const testing::TestParamInfo<FactorCase>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

TEST_F(FishLevel, FactorsOffTheFirstFiveLevelsAreSeven) {
    for (auto [level, factor] : {std::pair{5, 5}, {6, 7}, {12, 7}, {0, 7}, {-3, 7}}) {
        start({.level = level});
        EXPECT_EQ(game()->levelFactor(), factor) << "level " << level;
    }
}

TEST_F(FishLevel, TheJumpSoundOfACatchThatDoesNotCompleteIsNotCutByTheLevelCheck) {
    start();
    quietPond();
    ASSERT_NO_FATAL_FAILURE(lowerRing());
    ASSERT_TRUE(catchFishOf(1));
    waitForTheRainbow();
    const auto jumps = eventIndexes("effect", "fish_fish jump.ogg");
    ASSERT_EQ(jumps.size(), 1u);
    const auto stops = eventIndexes("effects-stop-all");
    // An empty list must end the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(stops.empty()) << "the level check stops the sounds of the moment";
    // Positions in the event log give the order of the sounds. If the last stop-all came after the
    // jump sound, the child would hear that sound cut off.
    EXPECT_LT(stops.back(), jumps[0]) << "the jump sound came before the level check stopped everything";
    const auto id = stage().events()[jumps[0]]["id"];
    EXPECT_TRUE(apptest::eventsWhere(stage(), "effect-stop", "id", id).empty());
}

TEST_F(FishLevel, TheCompletingCatchEndsPlayWithTheBoardAndNoJumpSound) {
    start({.language = "en"});
    quietPond();
    ASSERT_NO_FATAL_FAILURE(lowerRing());
    for (int group = 1; group <= 5; ++group) ASSERT_NO_FATAL_FAILURE(catchFish(group, 1));
    waitForTheRainbow();
    ASSERT_TRUE(game()->isLevelComplete());
    EXPECT_EQ(effectCount("fish_fish jump.ogg"), 4u) << "the completing catch is heard as the board's jingle";
    EXPECT_EQ(effectCount("fish_level complete.ogg"), 1u);
    EXPECT_EQ(game()->board().title()->string(), "Level Completed");
    EXPECT_TRUE(game()->finishStars()->isActive());
    EXPECT_FALSE(game()->isTouchEnabled());
    EXPECT_FALSE(game()->settingsOverlay()->isVisible());
    EXPECT_TRUE(game()->board().next()->fetchEnable());
    EXPECT_FALSE(game()->board().replay()->fetchEnable());
    // No timer of the layer runs any more: the clock stands.
    const int left = game()->timeLeft();
    stage().advance(3);
    EXPECT_EQ(game()->timeLeft(), left);
}

// The clock ends the level while the last fish is still in the air, so the failed board comes
// first and is replaced when the fish lands. Level 2 needs two catches a band; the ninth is made
// before the clock runs down, the tenth just before its last tick.
TEST_F(FishLevel, AFishStillFlyingWhenTheClockRunsOutCompletesTheLevelPlayed) {
    start({.level = 2});
    quietPond();
    ASSERT_NO_FATAL_FAILURE(lowerRing());
    for (int group = 1; group <= 4; ++group) ASSERT_NO_FATAL_FAILURE(catchFish(group, 2));
    ASSERT_NO_FATAL_FAILURE(catchFish(5, 1));
    // The last fish caught a moment before the clock shows 0, from the right: 1.1 s of flight.
    for (int frame = 0; frame < 120 * 60 && game()->timeLeft() > 0; ++frame) stage().frame();
    // timeLeft is 0 but one tick remains before the game is over. 0.75 s, the time to the catch
    // and another 0.3 s carry the run past that tick, yet 0.3 s after the catch is well short of
    // the 1.1 s flight.
    stage().advance(0.75f);
    ASSERT_NO_FATAL_FAILURE(catchFish(5, 1));
    stage().advance(0.3f);
    ASSERT_TRUE(game()->isGameOver());
    ASSERT_FALSE(game()->isLevelComplete());
    EXPECT_EQ(Fish_Level, 1) << "the failure";
    EXPECT_EQ(game()->board().title()->string(), "Level Failed");
    waitForTheRainbow();
    EXPECT_TRUE(game()->isLevelComplete());
    EXPECT_EQ(game()->board().title()->string(), "Level Completed");
    EXPECT_EQ(Fish_Level, 3) << "level 2 completed leads to level 3, not to 2 after the failure's reset";
    EXPECT_TRUE(game()->board().next()->fetchEnable());
}

struct ButtonCase {
    const char* name;
    int level;
    bool complete;
    platform::Vec2 at;
    enum { Title, Game } leadsTo;
    int levelAfter;
};

class BoardButtons : public FishLevel, public testing::WithParamInterface<ButtonCase> {};

TEST_P(BoardButtons, HomeReplayAndNext) {
    const ButtonCase& c = GetParam();
    start({.level = c.level});
    quietPond();
    if (c.complete) {
        ASSERT_NO_FATAL_FAILURE(lowerRing());
        // c.level catches fill a band only while that equals the catches needed, as with level 2
        // here. A completed case at level 6 would need 8 catches a band.
        for (int group = 1; group <= 5; ++group) ASSERT_NO_FATAL_FAILURE(catchFish(group, c.level));
        waitForTheRainbow();
        ASSERT_TRUE(game()->isLevelComplete());
    } else {
        ASSERT_NO_FATAL_FAILURE(runOutOfTime());
    }
    // Kept for its address alone, to tell a new scene from the old one; it must not be
    // dereferenced after the tap.
    FishPick* played = game();
    const std::size_t clicks = effectCount("Main_other button.ogg");
    tap(c.at);
    EXPECT_EQ(effectCount("Main_other button.ogg"), clicks + 1);
    if (c.leadsTo == ButtonCase::Title) {
        EXPECT_EQ(lastSceneClass(), "mainscreen");
        EXPECT_EQ(Fish_Level, 1);
        return;
    }
    ASSERT_NE(game(), nullptr);
    EXPECT_NE(game(), played);
    EXPECT_EQ(Fish_Level, c.levelAfter);
    EXPECT_EQ(game()->levelLabel()->string(), "Level " + std::to_string(c.levelAfter));
    EXPECT_EQ(game()->clockLabel()->string(), "100");
}

// Replay after a failure at level 3 starts level 1, because the failure has already reset the
// level; next after level 2 starts level 3.
INSTANTIATE_TEST_SUITE_P(
    Board, BoardButtons,
    testing::Values(ButtonCase{"HomeAfterFailure", 3, false, kBoardHome, ButtonCase::Title, 1},
                    ButtonCase{"ReplayAfterFailure", 3, false, kBoardSecond, ButtonCase::Game, 1},
                    ButtonCase{"HomeAfterCompletion", 2, true, kBoardHome, ButtonCase::Title, 1},
                    ButtonCase{"NextAfterCompletion", 2, true, kBoardSecond, ButtonCase::Game, 3}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fishtest
