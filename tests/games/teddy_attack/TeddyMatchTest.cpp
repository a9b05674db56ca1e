// The match: the pause and every way a paused game could be left frozen, the clock with its bonuses,
// the end, the stored best, the board and its buttons, the ways out and the captions by language.

#include <filesystem>

#include "TeddyTestSupport.h"
#include "menus/BestScore.h"
#include "menus/SettingButtons.h"
#include "menus/SnapshotPause.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/storage/SettingsStore.h"
#include "shell/AppDelegate.h"

namespace teddytest {
namespace {

// Adds what the match tests share: access to the button overlay, the language calls made to the
// host, the number of throws so far and the way to an open board.
class Match : public TeddyFixture {
protected:
    // Null when no child has the tag or when the child is of another type, so a test that relies
    // on the overlay checks it first or would crash.
    SettingButtons* overlay() const {
        return dynamic_cast<SettingButtons*>(game()->childByTag(SettingButtons::kTag));
    }
    std::vector<nlohmann::json> languageCalls() {
        return apptest::eventsWhere(stage(), "host", "method", "call_multilang");
    }
    // Bombs rise with a sound of their own, so the two counts together give the throws since the
    // start.
    std::size_t throws() { return effectCount("TPeep_Out.ogg") + effectCount("Bomb_Peep_Out.ogg"); }
    // Plays to time-up, then waits out both delays and a further 1.1 s for the board to unfold. A
    // failed assertion in here leaves only this helper; the calling test goes on.
    void openBoard() {
        ASSERT_TRUE(runOutOfTime());
        stage().advance(Teddy_Attack::kGameOverDelay + Teddy_Attack::kScoreBoardDelay + 1.1f);
        ASSERT_TRUE(game()->isMatchOver());
    }
};

TEST_F(Match, CreationBuildsTheClockTheDisplaysAndAFoldedBoard) {
    start();
    // Holds the score of the finished match, not a level: the time-up test below finds 42 points
    // in it.
    EXPECT_EQ(Teddy_Attack_Lvl_Count, 0);
    EXPECT_EQ(game()->secondsLabel().string(), "60");
    EXPECT_EQ(game()->levelLabel().string(), "Level: 1");
    EXPECT_EQ(game()->scoreLabel().string(), "00");
    ASSERT_NE(game()->timerCircle(), nullptr);
    EXPECT_EQ(game()->timerCircle()->percentage(), 100);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->zOrder(), SettingButtons::kZOrder);
    EXPECT_EQ(apptest::hostCallCount(stage(), "mainScreenFalse"), 1u);
    for (platform::Node* piece : game()->board().pieces()) {
        ASSERT_NE(piece, nullptr);
        // Folded means squeezed to no height. The pieces exist from the start and are only
        // unfolded later.
        EXPECT_EQ(piece->scaleY(), 0);
    }
    EXPECT_FALSE(game()->finishParticle()->isActive());
    const float turned = game()->sun()->rotation();
    stage().advance(1);
    // The sun turns a quarter circle per second; the tolerance of 2 degrees allows for whole
    // frames.
    EXPECT_NEAR(game()->sun()->rotation() - turned, 90, 2);
    EXPECT_EQ(game()->secondsLabel().string(), "59");
}

// [SECTION] Pause

TEST_F(Match, ThePauseButtonFreezesPlayAndTheSecondTapGoesOn) {
    // Compares seconds, position and score before and after a pause, once while it lasts and once
    // after it is lifted.
    start();
    const int index = waitForObject();
    ASSERT_GE(index, 0);
    const int seconds = game()->secondsLeft();
    const platform::Vec2 at = game()->chimney(index).object->position();
    tap(kPauseButton);
    ASSERT_TRUE(game()->isPaused());
    EXPECT_TRUE(stage().director().isPaused());
    // Pausing writes a picture of the screen into the data folder.
    EXPECT_TRUE(std::filesystem::exists(stage().dataFolder() + "/Image_Save.png"));
    EXPECT_FALSE(overlay()->isVisible());
    tapObject(index);
    EXPECT_EQ(game()->score(), 0) << "a paused object takes no tap";
    EXPECT_TRUE(game()->chimney(index).out);
    // Long enough for several ticks and for the end of the object's stay, had anything kept
    // running.
    stage().advance(5);
    EXPECT_EQ(game()->secondsLeft(), seconds);
    EXPECT_EQ(game()->chimney(index).object->position(), at);

    tap(kPauseButton);
    EXPECT_FALSE(game()->isPaused());
    EXPECT_FALSE(stage().director().isPaused());
    EXPECT_TRUE(overlay()->isVisible());
    // Just over one second brings exactly one tick, so the five paused seconds are not made up
    // afterwards.
    stage().advance(1.05f);
    EXPECT_EQ(game()->secondsLeft(), seconds - 1);
}

// Coming back from the background does not lift the game's pause: the objects stay where they were
// and, once the child goes on, land and hand their chimneys on.
TEST_F(Match, TheForegroundKeepsThePauseAndTheChimneysGoOnAfterIt) {
    // Sends the app to the background and back while the game is paused, then checks first that
    // nothing moved and afterwards that play really resumes.
    start();
    const int index = waitForObject();
    ASSERT_GE(index, 0);
    const int seconds = game()->secondsLeft();
    const platform::Vec2 at = game()->chimney(index).object->position();
    tap(kPauseButton);
    // The callbacks are called directly, in the order the platform uses, on a delegate made just
    // for this test.
    AppDelegate delegate;
    delegate.applicationDidEnterBackground();
    delegate.applicationWillEnterForeground();
    stage().advance(4);
    EXPECT_TRUE(game()->isPaused());
    EXPECT_TRUE(stage().director().isPaused());
    EXPECT_EQ(game()->secondsLeft(), seconds);
    EXPECT_EQ(game()->chimney(index).object->position(), at);

    tap(kPauseButton);
    // Read after the pause is lifted, so that the landing expected within the next three seconds
    // belongs to resumed play.
    const int landed = landings();
    frames(3 * 60);
    EXPECT_GE(landings(), landed + 1);
    // Fails only if the object is still out at the very spot where the pause caught it, which is
    // how a lost action would look.
    EXPECT_FALSE(game()->chimney(index).out && game()->chimney(index).object->position() == at);
    EXPECT_EQ(game()->activeCount(), 2);
    // One landing could come from a flight begun before the pause. Four more show that chimneys
    // pass their turn on.
    for (int k = 0; k < 4; ++k) letOneLand();
    EXPECT_EQ(game()->activeCount(), 2) << "the chimneys kept throwing after the pause";
}

TEST_F(Match, WhilePausedTheShortcutsDoNothingAndBackLeavesUnfrozen) {
    start();
    tap(kPauseButton);
    for (platform::Vec2 shortcut : {kMenuShortcut, kNextShortcut}) {
        tap(shortcut);
        // The same wait is enough for the shortcuts to change the scene during play, so an
        // unchanged scene here means that the tap was ignored.
        stage().advance(2.5f);
        EXPECT_EQ(stage().runningLayer<Teddy_Attack>(), game());
        EXPECT_EQ(lastSceneClass(), "Teddy_Attack");
    }
    stage().pressBack();
    stage().frames(2);
    // The director and the held pause are shared beyond this layer. If Back left either set, the
    // next scene would start frozen.
    EXPECT_FALSE(stage().director().isPaused());
    EXPECT_FALSE(SnapshotPause::isHeld());
    EXPECT_EQ(lastSceneClass(), "HelloWorld");
}

// [SECTION] Clock and end

// The clock counts 60 s down; at the tick that finds it at 0 the time is up. Each clock hit adds 5 s.
TEST_F(Match, TheTimeIsUpAfterSixtySecondsPlusEveryClock) {
    // The second round starts a new match with the same seed and hits one clock, so the clock's 5
    // s are the only intended difference.
    for (int clocks : {0, 1}) {
        start({.seed = 9});
        if (clocks == 1) {
            // Either cover is accepted, but up to 60 points no bubbles come, so one tap is enough
            // to hit the clock.
            const int clock = waitForObject(Teddy_AttackLevel::kClock, false, true, 50);
            ASSERT_GE(clock, 0);
            tapObject(clock);
        }
        ASSERT_TRUE(runOutOfTime());
        const double began = apptest::eventsWhere(stage(), "scene", "class", "Teddy_Attack").back()["t"];
        const double ended = languageCalls().back()["t"];
        // Sixty ticks bring the clock from 60 to 0 and one more finds it there, which makes 61 s,
        // or 66 s with one clock hit. The language call made at time-up marks the end.
        EXPECT_NEAR(ended - began, 61 + 5 * clocks, 0.05) << clocks << " clocks";
        EXPECT_EQ(effectCount("quicker quicker.ogg"), 1u);
    }
}

TEST_F(Match, TheHurryVoiceComesEachTimeTheClockReachesTen) {
    start({.seed = 2});
    scoreUpTo(271);
    // From 6 to 9 seconds left, the first warning has been given and 5 more seconds lead to 11 to
    // 14, above ten again. At 5 the clock would only return to 10 and could not count down to it.
    const int clock = waitForChimney(
        [&](int i) { return game()->secondsLeft() >= 6 && game()->secondsLeft() < 10 && isUp(i) && typeAt(i) == Teddy_AttackLevel::kClock; }, 60);
    ASSERT_GE(clock, 0);
    EXPECT_EQ(effectCount("quicker quicker.ogg"), 1u);
    tapObject(clock);
    // Also catches a tap that went into a bubble, as the seconds would then still be below ten.
    ASSERT_GT(game()->secondsLeft(), 10);
    while (game()->secondsLeft() > 10) stage().frame();
    EXPECT_EQ(effectCount("quicker quicker.ogg"), 2u);
}

TEST_F(Match, TimeUpEndsPlayStoresTheBestAtOnceAndOpensTheBoardFiveSecondsLater) {
    // Walks through the end in steps: what is done at time-up itself, what follows after 3 s, and
    // what follows 2 s after that.
    start({.seed = 6});
    scoreUpTo(42);
    ASSERT_TRUE(runOutOfTime());
    EXPECT_EQ(game()->secondsLabel().string(), "0");
    EXPECT_EQ(Teddy_Attack_Lvl_Count, 42);
    EXPECT_EQ(platform::SettingsStore::shared().intForKey(BestScore::kTeddyAttack), 42) << "stored at time-up";
    const auto calls = languageCalls();
    ASSERT_FALSE(calls.empty());
    // The host gets the language's number as a string; 13 stands for English, as in the caption
    // table below.
    EXPECT_EQ(calls.back()["args"], nlohmann::json::array({"13"}));
    EXPECT_EQ(bannerText()->string(), "Game Over");
    const std::size_t thrown = throws();
    // 2.9 s and then 0.2 s enclose the 3 s mark: the match is not over just before it and is over
    // just after.
    stage().advance(2.9f);
    EXPECT_EQ(throws(), thrown) << "no object comes up after the time";
    EXPECT_FALSE(game()->isMatchOver());
    stage().advance(0.2f);
    EXPECT_TRUE(game()->isMatchOver());
    EXPECT_EQ(effectCount("wow.ogg"), 1u);
    EXPECT_EQ(game()->board().ownValue()->string(), "42");
    EXPECT_EQ(game()->board().bestValue()->string(), "42");
    EXPECT_EQ(game()->board().home()->scaleY(), 0) << "the board opens 2 s later";
    EXPECT_TRUE(overlay()->isVisible());
    // The unfolding takes time too, so the wait goes 1.4 s beyond the board's own delay.
    stage().advance(2 + 1.4f);
    EXPECT_GT(game()->board().home()->scaleY(), 0);
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_TRUE(game()->finishParticle()->isActive());
}

TEST_F(Match, LeavingRightAfterTheTimeKeepsTheNewBest) {
    start();
    scoreUpTo(17);
    ASSERT_TRUE(runOutOfTime());
    // Well before the 3 s after which the match counts as over, so the best survives only if it
    // was stored at time-up.
    stage().advance(0.5f);
    stage().pressBack();
    stage().frames(2);
    EXPECT_EQ(lastSceneClass(), "HelloWorld");
    EXPECT_EQ(BestScore::read(BestScore::kTeddyAttack), 17);
}

// One row of the stored best: what the store holds before the match, the score played, and what
// must be shown and written afterwards.
struct BestCase {
    const char* name;
    // Prepares the store; null leaves it without a best.
    std::function<void(platform::SettingsStore&)> stored;
    int score;
    int best;       // shown and stored afterwards
    // Whether the match itself writes. It is separate from the best, because an equal score gives
    // the same number without a write.
    bool written;
};

class Best : public Match, public testing::WithParamInterface<BestCase> {};

TEST_P(Best, WrittenOnlyWhenStrictlyGreater) {
    const BestCase& c = GetParam();
    start({.beforeGame = [&] {
        // Calling an empty std::function throws, so rows without a stored value are skipped here.
        if (c.stored) c.stored(platform::SettingsStore::shared());
    }});
    scoreUpTo(c.score);
    // Counted after the store was prepared, so a write made by the row itself is not taken for one
    // by the game.
    const std::size_t writes = apptest::eventsWhere(stage(), "store", "key", BestScore::kTeddyAttack).size();
    openBoard();
    EXPECT_EQ(apptest::eventsWhere(stage(), "store", "key", BestScore::kTeddyAttack).size(),
              writes + (c.written ? 1u : 0u));
    EXPECT_EQ(game()->highScore(), c.best);
    EXPECT_EQ(game()->board().bestValue()->string(), std::to_string(c.best));
    EXPECT_EQ(game()->board().ownValue()->string(), std::to_string(c.score));
}

// Equal and Higher must not write, nor must a score of 0 with nothing stored. A negative number or
// a float under the key counts as no best, so 3 points win against -5 and against 99.5. The rows
// spell the key out, so renaming it in the game means changing them too.
INSTANTIATE_TEST_SUITE_P(
    Stored, Best,
    testing::Values(BestCase{"NoneYet", nullptr, 12, 12, true},
                    BestCase{"Lower", [](auto& s) { s.setIntForKey("highscore", 11); }, 12, 12, true},
                    BestCase{"Equal", [](auto& s) { s.setIntForKey("highscore", 12); }, 12, 12, false},
                    BestCase{"Higher", [](auto& s) { s.setIntForKey("highscore", 80); }, 12, 80, false},
                    BestCase{"NothingScoredNothingStored", nullptr, 0, 0, false},
                    BestCase{"NegativeReadsAsNone", [](auto& s) { s.setIntForKey("highscore", -5); }, 3, 3, true},
                    BestCase{"FloatReadsAsNone", [](auto& s) { s.setFloatForKey("highscore", 99.5f); }, 3, 3, true}),
    [](const testing::TestParamInfo<BestCase>& info) { return std::string(info.param.name); });

// [SECTION] Ways out

TEST_F(Match, TheBoardsReplayAndHomeButtons) {
    start();
    openBoard();
    tap(kBoardReplay);
    stage().frames(2);
    EXPECT_EQ(effectCount("Main_other button.ogg"), 1u);
    // Replay builds a new match, recognised by its full 60 seconds.
    Teddy_Attack* fresh = stage().runningLayer<Teddy_Attack>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->secondsLeft(), 60);
    openBoard();
    tap(kBoardHome);
    stage().frames(2);
    // The board's home button leads to the main screen, unlike Back and the menu shortcut, which
    // lead to the hub.
    EXPECT_EQ(lastSceneClass(), "mainscreen");
}

// The board's buttons are in the scene during play, folded to no height, so taps at their places
// must pass without effect.
TEST_F(Match, FoldedBoardButtonsTakeNoTap) {
    start();
    tap(kBoardReplay);
    tap(kBoardHome);
    stage().frames(2);
    EXPECT_EQ(lastSceneClass(), "Teddy_Attack");
    // The same layer, not merely the same class: a replay would also be a Teddy_Attack scene.
    EXPECT_EQ(stage().runningLayer<Teddy_Attack>(), game());
}

TEST_F(Match, TheNextShortcutLeadsToDuckShooting) {
    start();
    tap(kNextShortcut);
    // The shortcuts play the mp3 of this sound, the board's buttons the ogg, so the two names are
    // not interchangeable.
    EXPECT_EQ(effectCount("Main_other button.mp3"), 1u);
    // The scene changes after a delay, so the class is read only once that has passed.
    stage().advance(2.5f);
    EXPECT_EQ(lastSceneClass(), "DuckShooting");
}

TEST_F(Match, TheMenuShortcutLeadsToTheHub) {
    start();
    tap(kMenuShortcut);
    EXPECT_EQ(effectCount("Main_other button.mp3"), 1u);
    stage().advance(2.5f);
    EXPECT_EQ(lastSceneClass(), "HelloWorld");
}

TEST_F(Match, BackDuringPlayStopsTheEffectsAndGoesToTheHub) {
    start();
    // Points are needed here: with none there would be no new best that Back could wrongly store.
    scoreUpTo(9);
    stage().pressBack();
    stage().frames(2);
    EXPECT_EQ(lastSceneClass(), "HelloWorld");
    EXPECT_FALSE(stage().eventsOfType("effects-stop-all").empty());
    EXPECT_EQ(BestScore::read(BestScore::kTeddyAttack), 0) << "Back during play stores nothing";
}

// [SECTION] Captions

struct CaptionCase {
    const char* language;
    // The level display at creation. In several languages it is worded differently from the later
    // form, such as "Niveau 1" and then "Niveau: 2".
    const char* firstLevel;
    const char* secondLevel;
    const char* levelUp;
    const char* gameOver;
    const char* yourScore;
    const char* highScore;
    // The language's number as passed to the host at time-up, sent as a string.
    const char* hostValue;
};

class Captions : public Match, public testing::WithParamInterface<CaptionCase> {};

// Reads each caption at the point of the match where it appears: at creation, after the first
// level-up, at time-up and on the board.
TEST_P(Captions, FollowTheDevicesLanguage) {
    const CaptionCase& c = GetParam();
    start({.language = c.language});
    EXPECT_EQ(game()->levelLabel().string(), c.firstLevel);
    // The banner's text is set from the start, while the label is still invisible.
    EXPECT_EQ(bannerText()->string(), c.levelUp);
    scoreUpTo(31);
    letOneLand();
    EXPECT_EQ(game()->levelLabel().string(), c.secondLevel);
    ASSERT_TRUE(runOutOfTime());
    // The same label serves both messages, so the level-up text has been replaced by now.
    EXPECT_EQ(bannerText()->string(), c.gameOver);
    EXPECT_EQ(languageCalls().back()["args"], nlohmann::json::array({c.hostValue}));
    std::vector<std::string> captions;
    // The pieces are of mixed types; the cast picks out the labels, and the search below does not
    // depend on their order.
    for (platform::Node* piece : game()->board().pieces())
        if (auto* label = dynamic_cast<platform::Label*>(piece)) captions.push_back(label->string());
    EXPECT_NE(std::find(captions.begin(), captions.end(), c.yourScore), captions.end());
    EXPECT_NE(std::find(captions.begin(), captions.end(), c.highScore), captions.end());
}

// The texts are compared exactly, including the spaces around the line breaks, which are not the
// same in every row: the Japanese high score has none after the break.
INSTANTIATE_TEST_SUITE_P(
    Languages, Captions,
    testing::Values(
        CaptionCase{"zh", "1級", "級別: 2", "墊平", "Game Over", "您的 \n 得分", "高 \n 得分", "54"},
        CaptionCase{"fr", "Niveau 1", "Niveau: 2", "Niveau supérieur", "Game Over", "Votre \n Score", "Haut \n Score",
                    "19"},
        CaptionCase{"es", "Nivel 1", "Nivel: 2", "Nivel máximo", "Juego encima", "Su \n Puntuación",
                    "Alto \n Puntuación", "15"},
        CaptionCase{"ru", "Уровень 1", "Уровень: 2", "Опыт", "Game Over", "Ваш \n Счет", "Высокий \n Счет", "41"},
        CaptionCase{"ja", "レベル 1", "レベル: 2", "レベルアップ", "ゲームオーバー", "あなたの \n スコア",
                    "高い \nスコア", "26"},
        CaptionCase{"ar", "المستوى 1", "مستوى: 2", "المستوى الأعلى", "Game Over", "ك \n نتيجة", "ارتفاع \n نتيجة",
                    "2"},
        CaptionCase{"en", "Level: 1", "Level: 2", "Level Up", "Game Over", "Your \n Score", "High \n Score", "13"},
        // Afrikaans is third in the host's list (value 1) but has no captions: English.
        CaptionCase{"af", "Level: 1", "Level: 2", "Level Up", "Game Over", "Your \n Score", "High \n Score", "1"}),
    [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace teddytest
