// Creation, the clock, the end of play, the board with its count-up and the stored best, the
// captions by language and every way out of the game.

#include <gtest/gtest.h>

#include "FootballTestSupport.h"
#include "games/egg_shooting/Egg_Shooting.h"
#include "menus/HelloWorld.h"

namespace footballtest {
namespace {

// Steps a whole football game on the test stage and checks what it shows, from creation through
// the last tick to the result board and the next scene. start() comes first, because game() and
// overlay() look into the game it creates, and a kick or a tap in play needs the first second to
// pass. runOutOfTime() then brings up the board, which sets the goals of the game against the
// stored best. Sounds and writes to the store are counted from recorded events.
class FootballBoard : public FootballFixture {};

TEST_F(FootballBoard, CreationBuildsTheFieldAndStartsTheVoiceAndTheFaces) {
    start();
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->zOrder(), SettingButtons::kZOrder);
    EXPECT_EQ(game()->clockLabel()->string(), "60");
    EXPECT_EQ(game()->scoreLabel()->string(), "0");
    EXPECT_EQ(game()->ball()->tag(), 1);
    EXPECT_EQ(game()->ball()->zOrder(), 7);
    EXPECT_EQ(game()->keeper()->childrenCount(), 4u) << "eye whites, two pupils and the blink";
    EXPECT_FALSE(game()->goalStars()->isActive());
    EXPECT_FALSE(game()->endStars()->isActive());
    EXPECT_EQ(game()->goalBanner()->scaleX(), 0);
    EXPECT_EQ(effectCount("hey you need to make the goal.ogg"), 0u);
    stage().advance(0.5f);
    EXPECT_EQ(effectCount("hey you need to make the goal.ogg"), 1u);
    EXPECT_EQ(keeperPicture(), "footballjellyHappy.png");
    const char* faces[] = {"footballjellyNormal.png", "footballjellySad.png", "footballjellyHappy.png",
                           "footballjellyNormal.png"};
    // The first face was there at 0.5 s, so these reads fall at about 2.0, 3.5, 5.0 and 6.5 s. The
    // fourth equals the first: the cycle of three goes round.
    for (const char* face : faces) {
        stage().advance(1.5f);
        EXPECT_EQ(keeperPicture(), face);
    }
}

TEST_F(FootballBoard, TheClockTicksEvery1Point2SecondsAndPlayEndsAtTheSixtyFirstTick) {
    start();
    stage().advance(1.2f);
    // A tick shows the time left and then lowers it: the first writes 60 and leaves 59. The
    // sixtieth writes 1 and leaves 0, and the sixty-first writes 0 and leaves -1.
    EXPECT_EQ(game()->clockLabel()->string(), "60");
    EXPECT_EQ(game()->timeLeft(), 59);
    stage().advance(1.2f);
    EXPECT_EQ(game()->clockLabel()->string(), "59");
    // 73.2 s after creation, less a frame: the board waits.
    stage().advance(73.2f - 2.4f - 2 * stage().step());
    // Sixty ticks are done at 72.0 s and the next is due at 61 x 1.2 = 73.2 s. Stopping two frames
    // short keeps rounding from letting it in early.
    EXPECT_FALSE(game()->isPlayOver());
    EXPECT_EQ(game()->clockLabel()->string(), "1");
    EXPECT_TRUE(overlay()->isVisible());
    stage().advance(2 * stage().step());
    EXPECT_TRUE(game()->isPlayOver());
    EXPECT_EQ(game()->clockLabel()->string(), "0");
    EXPECT_EQ(game()->timeLeft(), -1);
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_FALSE(game()->isTouchEnabled());
    EXPECT_TRUE(game()->endStars()->isActive());
    EXPECT_EQ(game()->board()->boardLayer()->position(), platform::Vec2(0, 0));
    // Every timer of the layer stopped: the clock, the faces, touch coming back.
    const std::string face = keeperPicture();
    // Five seconds have room for four more ticks, and the first of them would already write -1.
    stage().advance(5);
    EXPECT_EQ(game()->clockLabel()->string(), "0");
    EXPECT_EQ(keeperPicture(), face);
    EXPECT_FALSE(game()->isTouchEnabled());
}

TEST_F(FootballBoard, AKickInFlightAtTheEndIsNotJudgedAndBringsNoTouchBack) {
    start();
    // The time left reaches 0 at about 72.0 s. The bound of 80 s at 60 frames a second is longer
    // than a game and only keeps a stuck clock from hanging the test.
    for (int frame = 0; frame < 80 * 60 && game()->timeLeft() > 0; ++frame) stage().frame();
    // The kick leaves at about 72.9 s, so its judging, 0.5 s later, would fall at 73.4 s, after
    // the end at 73.2 s. The row is one that scores, so a count of 0 means the kick was dropped.
    stage().advance(1.2f - 0.3f);
    kickRow(scoringRow(game()->targetPlace()));
    runOutOfTime();
    // Three seconds pass both the return of touch (2.7 s after the lift) and the next ball (2.8
    // s), so neither may have happened.
    stage().advance(3);
    EXPECT_EQ(game()->goals(), 0);
    EXPECT_FALSE(game()->isTouchEnabled());
    EXPECT_EQ(game()->ballTag(), 1);
}

TEST_F(FootballBoard, NoGoalsNoCountUpNoVoiceNothingStored) {
    start({.storedBest = 4});
    const std::size_t storesBefore = storeEvents();
    runOutOfTime();
    // The placeholder 00 would become 0 on the first step of a count-up, so 00 a second later
    // shows that none ran.
    EXPECT_EQ(game()->board()->ownValue()->string(), "00");
    EXPECT_EQ(game()->board()->bestValue()->string(), "4");
    EXPECT_FALSE(game()->board()->isCounting());
    stage().advance(1);
    EXPECT_EQ(game()->board()->ownValue()->string(), "00");
    EXPECT_EQ(effectCount("so many goals.ogg") + effectCount("you did't score more goals.ogg"), 0u);
    EXPECT_EQ(storeEvents(), storesBefore);
    EXPECT_EQ(BestScore::read(BestScore::kPenguinFootball), 4);
}

// An earlier best and the goals scored against it; `stored` decides the expected best, the number
// of writes and which of the two voices is heard.
struct BestCase {
    const char* name;
    int storedBest;  // -1: never stored
    int goals;
    bool stored;
};

class BestGoals : public FootballBoard, public testing::WithParamInterface<BestCase> {};

TEST_P(BestGoals, TheBestIsWrittenOnlyWhenStrictlyGreaterAndTheGoalsCountUp) {
    const BestCase& c = GetParam();
    start({.storedBest = c.storedBest});
    waitForTouch();
    // An ASSERT inside scoreGoals() leaves only that helper; the wrapper ends this test too,
    // before the board is checked against a wrong number of goals.
    ASSERT_NO_FATAL_FAILURE(scoreGoals(c.goals));
    const std::size_t storesBefore = storeEvents();
    runOutOfTime();
    const int before = std::max(c.storedBest, 0);
    EXPECT_EQ(BestScore::read(BestScore::kPenguinFootball), c.stored ? c.goals : before);
    EXPECT_EQ(storeEvents() - storesBefore, c.stored ? 1u : 0u);
    EXPECT_EQ(effectCount("so many goals.ogg"), c.stored ? 1u : 0u);
    EXPECT_EQ(effectCount("you did't score more goals.ogg"), c.stored ? 0u : 1u);
    EXPECT_EQ(game()->board()->bestValue()->string(), std::to_string(c.stored ? c.goals : before))
        << "the best shows at once";
    // The own goals count 0, 1, ..., G, one every 0.05 s.
    EXPECT_EQ(game()->board()->ownValue()->string(), "00");
    // The first step turns 00 into 0, so G goals need G + 1 steps: 3 goals take four steps, 0.2 s.
    for (int shown = 0; shown <= c.goals; ++shown) {
        stage().advance(CountUpScoreBoard::kStepSeconds);
        EXPECT_EQ(game()->board()->ownValue()->string(), std::to_string(shown));
    }
    stage().advance(1);
    EXPECT_EQ(game()->board()->ownValue()->string(), std::to_string(c.goals));
}

INSTANTIATE_TEST_SUITE_P(Stores, BestGoals,
                         testing::Values(BestCase{"FirstPlay", -1, 2, true}, BestCase{"AboveTheBest", 2, 3, true},
                                         BestCase{"EqualToTheBest", 2, 2, false},
                                         BestCase{"BelowTheBest", 5, 1, false}),
                         [](const testing::TestParamInfo<BestCase>& info) { return std::string(info.param.name); });

TEST_F(FootballBoard, ADamagedStoredBestReadsAsNone) {
    start({.storedBest = -3});
    EXPECT_EQ(game()->board()->bestValue()->string(), "0");
}

struct CaptionCase {
    const char* language;
    const char* own;
    const char* best;
};

class Captions : public FootballBoard, public testing::WithParamInterface<CaptionCase> {};

// Keyed by the device's language code, never by the position of the code in the host's list.
TEST_P(Captions, TheBoardReadsInTheDevicesLanguage) {
    const CaptionCase& c = GetParam();
    start({.language = c.language});
    // Labels are gathered in the order of the layer's children, so the comparison also fixes that
    // order: both captions, then the own value, then the best.
    std::vector<std::string> texts;
    for (platform::Node* child : game()->board()->boardLayer()->children())
        if (auto* label = dynamic_cast<platform::Label*>(child)) texts.push_back(label->string());
    EXPECT_EQ(texts, (std::vector<std::string>{c.own, c.best, "00", "0"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, Captions,
                         testing::Values(CaptionCase{"es", "su \n meta", "mejor \n meta"},
                                         CaptionCase{"ru", "ваш \n цель", "лучший \n цель"},
                                         CaptionCase{"ja", "あなたの \n 目標", "ベスト \n 目標"},
                                         CaptionCase{"en", "Your \n Goal", "Best \n Goal"},
                                         // "be", "bg", "bs" and "de" stand at 3, 4, 6 and 10 of the host's list.
                                         CaptionCase{"be", "Your \n Goal", "Best \n Goal"},
                                         CaptionCase{"bg", "Your \n Goal", "Best \n Goal"},
                                         CaptionCase{"de", "Your \n Goal", "Best \n Goal"},
                                         CaptionCase{"fr", "Your \n Goal", "Best \n Goal"}),
                         [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.language); });

TEST_F(FootballBoard, HomeGoesToTheHubAndReplayToAFreshGame) {
    start();
    runOutOfTime();
    // Kept only to compare addresses; the old layer is not read after the tap, which replaces it.
    football* played = game();
    tap(kBoardReplay);
    EXPECT_EQ(effectCount("Main_other button.ogg"), 1u);
    ASSERT_NE(game(), nullptr);
    EXPECT_NE(game(), played);
    EXPECT_EQ(game()->timeLeft(), football::kStartTime);
    EXPECT_EQ(lastSceneClass(), "football");
    // The fresh game is played out too, because Home is a button of the result board.
    runOutOfTime();
    tap(kBoardHome);
    EXPECT_EQ(effectCount("Main_other button.ogg"), 2u);
    EXPECT_NE(stage().runningLayer<HelloWorld>(), nullptr);
}

TEST_F(FootballBoard, BackStopsTheSoundsAndGoesToTheHub) {
    start();
    waitForTouch();
    // The test steps no time between the key and the check, unlike the shortcuts, whose fade is
    // given 1.6 s.
    stage().pressBack();
    EXPECT_EQ(stage().eventsOfType("effects-stop-all").size(), 1u);
    EXPECT_NE(stage().runningLayer<HelloWorld>(), nullptr);
}

TEST_F(FootballBoard, TheNextShortcutFadesToEggShooting) {
    start();
    waitForTouch();
    tap(kNextShortcut);
    EXPECT_EQ(effectCount("Main_other button.mp3"), 1u);
    stage().advance(1.6f);
    EXPECT_NE(stage().runningLayer<Egg_Shooting>(), nullptr);
}

TEST_F(FootballBoard, TheMenuShortcutFadesToTheHub) {
    start();
    waitForTouch();
    tap(kMenuShortcut);
    EXPECT_EQ(effectCount("Main_other button.mp3"), 1u);
    stage().advance(1.6f);
    EXPECT_NE(stage().runningLayer<HelloWorld>(), nullptr);
}

}  // namespace
}  // namespace footballtest
