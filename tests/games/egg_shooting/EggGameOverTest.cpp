// Creation, the end of the match, the stored high score, the score board and every way out.

#include <gtest/gtest.h>

#include "games/frog_fun/FrogFun.h"
#include "EggTestSupport.h"
#include "menus/BestScore.h"
#include "menus/SettingButtons.h"
#include "menus/mainscreen.h"

namespace eggtest {
namespace {

// Plays the egg game from its creation to the end of its time and on to the score board and the
// scenes beyond. The cases start a game through the fixture, usually destroy a few eggs and run
// the clock out, then read the game, the host's recorded calls, the sounds and the settings store.
// Order matters: a stored best has to be in place before the game is made, and the waits for the
// board count from the moment the time is up, so they follow playToTimeUp. The score reached there
// is what the best and the board are compared with.
class EggGameOver : public EggFixture {
protected:
    void startWithBest(const std::function<void()>& stored, std::string language = "en") {
        start({.language = std::move(language), .beforeGame = stored});
    }
    // Plays `eggs` eggs, then runs the clock out.
    void playToTimeUp(int eggs) {
        destroyEggs(eggs);
        // A failed ASSERT inside destroyEggs only leaves that helper, so without this check the
        // clock would run on after a broken match.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(runUntilTimeUp());
    }
    void openBoard() {
        // The 1.4 s beyond the two delays lets the pieces unfold; the cases that step through the
        // opening in parts also end at 1.4 s.
        stage().advance(Egg_Shooting::kGameOverSeconds + Egg_Shooting::kScoreBoardSeconds + 1.4f);
    }
};

TEST_F(EggGameOver, CreationHidesThePromotionResetsTheCountAndLinesUpTenEggs) {
    // The 9 stands for a count left over from an earlier game. Without it, the 0 below could
    // simply be the variable's starting value.
    start({.beforeGame = [] { Egg_Shooting_Lvl_Count = 9; }});
    EXPECT_EQ(Egg_Shooting_Lvl_Count, 0);
    EXPECT_EQ(apptest::hostCallCount(stage(), "mainScreenFalse"), 1u);
    ASSERT_NE(game()->settingsOverlay(), nullptr);
    EXPECT_EQ(game()->settingsOverlay()->zOrder(), SettingButtons::kZOrder);
    EXPECT_TRUE(game()->settingsOverlay()->isVisible());
    for (int i = 0; i < EggQueue::kCount; ++i) {
        const EggQueue::Egg& egg = game()->queue().at(i);
        EXPECT_EQ(egg.sprite->position(), slotPoints(i));
        // The expected picture follows from the egg's own type and pattern, so the check holds
        // whatever the draw gave.
        EXPECT_EQ(pictureOf(egg.sprite), EggQueue::pictureOf(egg.type, egg.pattern));
        EXPECT_GE(egg.pattern, 1);
        EXPECT_LE(egg.pattern, 4);
    }
    EXPECT_EQ(game()->scoreLabel().string(), "00");
    EXPECT_FALSE(game()->finishParticle()->isActive());
    // A vertical scale of 0 is the folded state of the board pieces, which are already on hand
    // while the game is played.
    for (platform::Node* piece : game()->board().pieces()) EXPECT_EQ(piece->scaleY(), 0);
}

TEST_F(EggGameOver, EveryColourComesUp) {
    std::set<int> patterns;
    // Fixed seeds make the draws repeatable. The eggs of three starting queues go into one set, so
    // a missing colour fails the test, and so does a pattern outside 1 to 4.
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        start({.seed = seed});
        for (int i = 0; i < EggQueue::kCount; ++i) patterns.insert(game()->queue().at(i).pattern);
    }
    EXPECT_EQ(patterns, (std::set<int>{1, 2, 3, 4}));
}

struct TimeUpCase {
    const char* language;
    const char* languageValue;  // the host's language value of the code
    const char* gameOver;
};

class TimeUp : public EggGameOver, public testing::WithParamInterface<TimeUpCase> {};

TEST_P(TimeUp, LocksTheInputsTellsTheHostAndKeepsTheScore) {
    const TimeUpCase& c = GetParam();
    start({.language = c.language});
    // Taken before the clock runs out, because calls made while the game starts are recorded too;
    // the end of the time may add exactly one.
    const std::size_t languageCalls = apptest::hostCallCount(stage(), "call_multilang");
    playToTimeUp(3);
    EXPECT_EQ(Egg_Shooting_Lvl_Count, 3);
    EXPECT_EQ(BestScore::read(BestScore::kEggShooting), 3) << "the best is kept at once";
    EXPECT_EQ(effectCount("Game_Over.ogg"), 1u);
    EXPECT_EQ(game()->announcement().labels().string(), c.gameOver);
    const auto calls = apptest::eventsWhere(stage(), "host", "method", "call_multilang");
    ASSERT_EQ(calls.size(), languageCalls + 1);
    EXPECT_EQ(calls.back()["args"][0], c.languageValue);
    for (int tag = 1; tag <= 4; ++tag) EXPECT_FALSE(game()->eggButtonMenu(tag)->fetchEnable());

    // Both taps come after the lock. Three single-shell eggs gave a score of 3 and three cannon
    // sounds, so a fourth sound would betray a tap that got through.
    tapMatching();
    tap(kPauseButton);
    EXPECT_EQ(game()->score(), 3);
    EXPECT_FALSE(game()->isPaused()) << "the pause button works after the time";
    EXPECT_EQ(effectCount("cannon burst.ogg"), 3u);
}

// German has a host value of its own, 10, but shows the English words, so its row checks the value
// and the text separately.
INSTANTIATE_TEST_SUITE_P(Languages, TimeUp,
                         testing::Values(TimeUpCase{"en", "13", "Game Over"}, TimeUpCase{"fr", "19", "Terminé"},
                                         TimeUpCase{"ar", "2", "انتهت اللعبة"}, TimeUpCase{"de", "10", "Game Over"}),
                         [](const testing::TestParamInfo<TimeUpCase>& info) { return std::string(info.param.language); });

// The score is the number of eggs destroyed, written tells whether the end of the match stores a
// new best, and shown is the best expected afterwards in the store and on the board.
struct BestCase {
    const char* name;
    std::function<void()> stored;
    int score;
    bool written;
    int shown;
};

class HighScore : public EggGameOver, public testing::WithParamInterface<BestCase> {};

TEST_P(HighScore, StoredOnlyWhenStrictlyGreater) {
    const BestCase& c = GetParam();
    startWithBest(c.stored);
    // Counted once the game is running, so the write that seeds the old best is not taken for the
    // game's own.
    const std::size_t before = storesOf(BestScore::kEggShooting);
    playToTimeUp(c.score);
    EXPECT_EQ(storesOf(BestScore::kEggShooting), before + (c.written ? 1 : 0));
    EXPECT_EQ(BestScore::read(BestScore::kEggShooting), c.shown);
    openBoard();
    EXPECT_EQ(game()->highScore(), c.shown);
    EXPECT_EQ(game()->board().ownValue()->string(), std::to_string(c.score));
    EXPECT_EQ(game()->board().bestValue()->string(), std::to_string(c.shown));
}

// With 4 scored, a stored 3 is replaced, while 4 and 9 stay without a write. A missing best reads
// as 0, so a score of 0 writes nothing, and a boolean under the key does not keep a score of 2
// from being stored.
INSTANTIATE_TEST_SUITE_P(
    Stored, HighScore,
    testing::Values(BestCase{"Missing", [] {}, 4, true, 4},
                    BestCase{"Lower", [] { store().setIntForKey("highscore_egg", 3); }, 4, true, 4},
                    BestCase{"Equal", [] { store().setIntForKey("highscore_egg", 4); }, 4, false, 4},
                    BestCase{"Higher", [] { store().setIntForKey("highscore_egg", 9); }, 4, false, 9},
                    BestCase{"Negative", [] { store().setIntForKey("highscore_egg", -5); }, 2, true, 2},
                    BestCase{"NotANumber", [] { store().setBoolForKey("highscore_egg", true); }, 2, true, 2},
                    BestCase{"NothingScored", [] {}, 0, false, 0}),
    [](const testing::TestParamInfo<BestCase>& info) { return std::string(info.param.name); });

// Leaves before the board opens: the 5 must already have replaced the 2 when the time ran out, not
// when the board appears.
TEST_F(EggGameOver, BackDuringGameOverKeepsTheNewBest) {
    startWithBest([] { store().setIntForKey("highscore_egg", 2); });
    playToTimeUp(5);
    stage().pressBack();
    stage().frames(2);
    EXPECT_EQ(lastSceneClass(), "HelloWorld");
    EXPECT_EQ(store().intForKey("highscore_egg"), 5);
}

TEST_F(EggGameOver, TheBoardOpensFiveSecondsAfterTheTime) {
    start();
    playToTimeUp(2);
    // Stops 0.1 s short of the opening, when everything must still be folded; the 1.5 s below then
    // reach 1.4 s past it.
    stage().advance(Egg_Shooting::kGameOverSeconds + Egg_Shooting::kScoreBoardSeconds - 0.1f);
    EXPECT_TRUE(game()->settingsOverlay()->isVisible());
    for (platform::Node* piece : game()->board().pieces()) EXPECT_EQ(piece->scaleY(), 0);
    stage().advance(1.5f);
    EXPECT_FALSE(game()->settingsOverlay()->isVisible());
    EXPECT_TRUE(game()->finishParticle()->isActive());
    // An open piece stands at the fixture's vertical scale v(), not at 1.
    for (platform::Node* piece : game()->board().pieces()) EXPECT_FLOAT_EQ(piece->scaleY(), v());
    EXPECT_EQ(game()->announcement().labels().text()->scale(), 0) << "the announcement shrinks away";
}

struct ButtonCase {
    const char* name;
    platform::Vec2 at;
    const char* scene;
};

class BoardButton : public EggGameOver, public testing::WithParamInterface<ButtonCase> {};

TEST_P(BoardButton, LeadsOnOnlyOnceTheBoardIsOpen) {
    const ButtonCase& c = GetParam();
    start();
    playToTimeUp(1);
    // Only 0.1 s into the opening the pieces are not yet unfolded, so the first tap must do
    // nothing. Another 1.3 s completes the 1.4 s, and the same tap then leads on.
    stage().advance(Egg_Shooting::kGameOverSeconds + Egg_Shooting::kScoreBoardSeconds + 0.1f);
    // Kept to tell the same game from a new one: unchanged after the early tap, different after a
    // replay.
    Egg_Shooting* played = game();
    tap(c.at);
    EXPECT_EQ(game(), played) << "a folded board piece was hit";
    EXPECT_EQ(effectCount("Main_other button.ogg"), 0u);
    stage().advance(1.3f);
    tap(c.at);
    stage().frame();
    EXPECT_EQ(effectCount("Main_other button.ogg"), 1u);
    EXPECT_EQ(lastSceneClass(), c.scene);
    if (std::string(c.scene) == "Egg_Shooting") {
        ASSERT_NE(game(), nullptr);
        EXPECT_NE(game(), played) << "a fresh game";
        EXPECT_EQ(game()->secondsLeft(), Egg_Shooting::kStartSeconds);
        EXPECT_EQ(game()->score(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, BoardButton,
                         testing::Values(ButtonCase{"Home", kBoardHome, "mainscreen"},
                                         ButtonCase{"Replay", kBoardReplay, "Egg_Shooting"}),
                         [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

struct CaptionCase {
    const char* language;
    const char* level;
    const char* own;
    const char* best;
};

class Captions : public EggGameOver, public testing::WithParamInterface<CaptionCase> {};

TEST_P(Captions, InTheDevicesLanguage) {
    const CaptionCase& c = GetParam();
    start({.language = c.language});
    EXPECT_EQ(game()->announcement().labels().string(), c.level);
    std::vector<std::string> texts;
    // The captions are looked up by their text among the layer's direct children, so a label
    // nested deeper would not be found. They are there from the start, before the board opens.
    for (platform::Node* child : game()->children())
        if (auto* label = dynamic_cast<platform::Label*>(child)) texts.push_back(label->string());
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.own), texts.end()) << c.own;
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.best), texts.end()) << c.best;
}

INSTANTIATE_TEST_SUITE_P(Languages, Captions,
                         testing::Values(CaptionCase{"en", "Level 1", "Your \n Score", "High \n Score"},
                                         CaptionCase{"fr", "Niveau 1", "Ton \n score", "Meilleur \n score"},
                                         CaptionCase{"es", "Nivel 1", "Tu \n puntuación", "Mejor \n puntuación"},
                                         CaptionCase{"ru", "Уровень 1", "Твой \n счёт", "Лучший \n счёт"},
                                         CaptionCase{"zh", "級別 1", "你的 \n 分數", "最高 \n 分數"},
                                         CaptionCase{"ja", "レベル 1", "スコア", "ハイ \n スコア"},
                                         CaptionCase{"ar", "مستوى 1", "نتيجتك", "أعلى \n نتيجة"},
                                         // A language without captions of its own reads English.
                                         CaptionCase{"af", "Level 1", "Your \n Score", "High \n Score"}),
                         [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.language); });

TEST_F(EggGameOver, TheNextShortcutFadesToFrogFun) {
    start();
    tap(kNextShortcut);
    // The shortcuts play the .mp3 file, the board's buttons the .ogg one; the counts go by the
    // full file name.
    EXPECT_EQ(effectCount("Main_other button.mp3"), 1u);
    // Leaves time for the fade to end before the running layer is looked up by its type.
    stage().advance(1.6f);
    EXPECT_NE(stage().runningLayer<FrogFun>(), nullptr);
}

TEST_F(EggGameOver, TheMenuShortcutLeadsToTheHub) {
    start();
    tap(kMenuShortcut);
    EXPECT_EQ(effectCount("Main_other button.mp3"), 1u);
    stage().advance(2);
    EXPECT_EQ(lastSceneClass(), "HelloWorld");
}

}  // namespace
}  // namespace eggtest
