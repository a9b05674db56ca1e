// Creation, the countdown, the board in both outcomes and every way out of the game.

#include <algorithm>
#include <set>

#include "RabbitTestSupport.h"
#include "platform/actions/ActionManager.h"
#include "menus/HelloWorld.h"
#include "menus/SettingButtons.h"
#include "menus/mainscreen.h"
#include "support/StandInGame.h"

namespace rabbittest {
namespace {

// Takes the rabbit game from its creation through the countdown to the board, and from there out
// by each button, shortcut and the back key. The helpers build on one another: catches must come
// while the clock runs, the clock then runs down to 0, and the board follows 0.1 s later. The
// outcome is set by the number of catches, so a test that only needs a failed board skips them.
// Tests that leave the game identify the new scene by the layer now running, and tell a fresh game
// from the old one by its address.
class RabbitBoard : public RabbitFixture {
protected:
    // Runs the clock down to 0 (the stage has run one frame since creation).
    void runOutOfTime() {
        // 65 s of frames, some more than the minute of play, so that a clock that stands still
        // fails the assertion below instead of hanging the test.
        for (int frame = 0; frame < 65 * 60 && game()->secondsLeft() > 0; ++frame) stage().frame();
        ASSERT_EQ(game()->secondsLeft(), 0);
    }
    void showBoard() {
        runOutOfTime();
        // Just over the 0.1 s between the end of time and the board.
        stage().advance(0.12f);
        ASSERT_TRUE(game()->isGameOver());
    }
    void playToBoard(int catches) {
        for (int i = 0; i < catches; ++i) {
            catchPoppingRabbit();
            // A failed assertion in the helper returns from the helper alone. Stopping here keeps
            // the remaining catches from failing one after another; the callers check again for
            // the same reason.
            if (HasFatalFailure()) return;
        }
        showBoard();
    }
    SettingButtons* overlay() const {
        // The cast gives null both when no child has the tag and when that child is of another
        // type, so one null check covers the two.
        return dynamic_cast<SettingButtons*>(game()->childByTag(SettingButtons::kTag));
    }
};

TEST_F(RabbitBoard, CreationStartsTheVoicesTheOverlayAndTheClock) {
    start();
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->zOrder(), SettingButtons::kZOrder);
    EXPECT_TRUE(overlay()->isVisible());
    // One of the two opening voices is drawn at the start, so only their sum is certain.
    EXPECT_EQ(effectCount("rabbit seems to be hungry.ogg") + effectCount("hey feed the rabbit.ogg"), 1u);
    // The hint about the carrot waits for the opening voice: it is absent at first and has played
    // once within the first second.
    EXPECT_EQ(effectCount("you need to pick the carrot.ogg"), 0u);
    stage().advance(1.0f);
    EXPECT_EQ(effectCount("you need to pick the carrot.ogg"), 1u);
    EXPECT_EQ(game()->secondsLeft(), 59);
    EXPECT_EQ(game()->timerLabel().string(), "59");
    EXPECT_EQ(game()->timerLabel().shadow()->string(), "59");
    EXPECT_EQ(game()->levelLabel().string(), "Level: 1");
    EXPECT_EQ(game()->scoreLabel().string(), "00");
    EXPECT_FALSE(game()->finishParticle()->isActive());
    EXPECT_EQ(game()->rabbitLayer()->childrenCount(), 16u) << "fifteen parts of the rabbit and the carrot in its hand";
}

TEST_F(RabbitBoard, TheStartVoiceDependsOnTheDraw) {
    std::set<std::string> voices;
    // A seed repeats its draw, so different seeds are needed to hear both voices; the set keeps
    // each voice once, however often it comes.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        start({.seed = seed});
        for (const char* voice : {"rabbit seems to be hungry.ogg", "hey feed the rabbit.ogg"})
            if (effectCount(voice) > 0) voices.insert(voice);
    }
    EXPECT_EQ(voices.size(), 2u);
}

struct OutcomeCase {
    const char* name;
    int catches;
    const char* language;
    bool passed;
    const char* caption;
};

// Runs with and without a pass share one test, so whatever differs between the two boards is
// derived from the passed flag.
class Outcome : public RabbitBoard, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(Outcome, TenCatchesPassNineFail) {
    const OutcomeCase& c = GetParam();
    start({.language = c.language});
    // Each catch uses up play time, so all of them must be done before the clock is run down.
    for (int i = 0; i < c.catches; ++i) ASSERT_NO_FATAL_FAILURE(catchPoppingRabbit()) << "catch " << i + 1;
    runOutOfTime();
    EXPECT_EQ(game()->timerLabel().string(), "0");
    // This place far outside the window is where the carrot goes once time is up; other tests use
    // it as the sign that no carrot is in play.
    EXPECT_EQ(game()->carrot()->position(), platform::Vec2(10000, 10000)) << "the carrot is parked";
    EXPECT_FALSE(game()->isGameOver()) << "the board comes 0.1 s after the time";
    // Noted as soon as time is up and compared again after the board has stood for 5 s: a rabbit
    // popping up at another spot in between would change it.
    const int lastSpot = game()->lastSpotShown();
    stage().advance(0.12f);
    ASSERT_TRUE(game()->isGameOver());
    EXPECT_EQ(game()->isPassed(), c.passed);
    EXPECT_EQ(game()->caught(), c.catches);
    EXPECT_FALSE(overlay()->isVisible());
    ASSERT_NE(game()->boardTitle(), nullptr);
    EXPECT_EQ(game()->boardTitle()->string(), c.caption);
    EXPECT_NE(game()->boardHome(), nullptr);
    EXPECT_NE(game()->boardReplay(), nullptr);
    EXPECT_EQ(game()->boardNext() != nullptr, c.passed) << "the failed board has no next button";
    EXPECT_EQ(game()->finishParticle()->isActive(), c.passed);
    EXPECT_EQ(effectCount("level complete.ogg"), c.passed ? 1u : 0u);
    EXPECT_EQ(effectCount("level fail pop up.ogg"), c.passed ? 0u : 1u);
    stage().advance(5);
    EXPECT_EQ(game()->lastSpotShown(), lastSpot) << "the rabbit popped up after the time";
    EXPECT_EQ(game()->secondsLeft(), 0);
}

// Nine and ten catches are the two sides of the limit at level 1. French repeats them to check the
// captions of both boards.
INSTANTIATE_TEST_SUITE_P(Boards, Outcome,
                         testing::Values(OutcomeCase{"NineFail", 9, "en", false, "LEVEL FAILED"},
                                         OutcomeCase{"TenPass", 10, "en", true, "LEVEL COMPLETED"},
                                         OutcomeCase{"NineFailInFrench", 9, "fr", false, "Niveau \n manqué"},
                                         OutcomeCase{"TenPassInFrench", 10, "fr", true, "Niveau \n terminé"}),
                         [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

struct CaptionCase {
    const char* language;
    const char* level;
    const char* failed;
};

class Captions : public RabbitBoard, public testing::WithParamInterface<CaptionCase> {};

TEST_P(Captions, LevelAndBoardInTheDevicesLanguage) {
    const CaptionCase& c = GetParam();
    start({.level = 3, .language = c.language});
    EXPECT_EQ(game()->levelLabel().string(), c.level);
    EXPECT_EQ(game()->levelLabel().shadow()->string(), c.level);
    // No rabbit is caught, so the board is the failed one and its caption can be compared with the
    // failed text.
    showBoard();
    EXPECT_EQ(game()->boardTitle()->string(), c.failed);
}

INSTANTIATE_TEST_SUITE_P(Languages, Captions,
                         testing::Values(CaptionCase{"fr", "Niveau: 3", "Niveau \n manqué"},
                                         CaptionCase{"es", "Nivel: 3", "Nivel \n Fracasado"},
                                         CaptionCase{"ru", "Уровень: 3", "Уровень \n Не удалось"},
                                         CaptionCase{"ja", "レベル: 3", "レベル \n 失敗した"},
                                         CaptionCase{"en", "Level: 3", "LEVEL FAILED"},
                                         // A language without captions of its own reads English.
                                         CaptionCase{"de", "Level: 3", "LEVEL FAILED"}),
                         [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.language); });

TEST_F(RabbitBoard, AfterTheTimeFlicksDoNothing) {
    start();
    // The carrot is in the hand when time runs out, the case in which a late flick could still
    // throw it.
    pickCarrot();
    showBoard();
    tap(kBasket);
    EXPECT_EQ(game()->carrot()->position(), platform::Vec2(10000, 10000)) << "a carrot was picked after the time";
    // Neither the count of upward moves nor the throwing sound may react, so the flick is dropped
    // at its start and not merely left without a catch.
    throwTo({512, 620});
    EXPECT_EQ(game()->upwardMoves(), 0);
    EXPECT_EQ(effectCount("carrot throw.ogg"), 0u);
}

TEST_F(RabbitBoard, AThrowInFlightAtTheEndIsNotBroughtBack) {
    start();
    for (int frame = 0; frame < 65 * 60 && game()->secondsLeft() > 1; ++frame) stage().frame();
    // Half a second before the end: late enough for the carrot to be still in flight when the
    // clock reaches 0.
    stage().advance(0.5f);
    pickCarrot();
    throwTo({900, 640});
    runOutOfTime();
    stage().advance(1);
    // Proves that the carrot did leave the hand. Without this the parked carrot below could just
    // as well be one that was never thrown.
    EXPECT_EQ(effectCount("carrot throw.ogg"), 1u);
    EXPECT_EQ(game()->carrot()->position(), platform::Vec2(10000, 10000));
}

struct ButtonCase {
    const char* name;
    int catches;
    platform::Vec2 at;
    bool toTitle;  // the title screen puts every level back to 1
    int levelAfter;
};

class BoardButtons : public RabbitBoard, public testing::WithParamInterface<ButtonCase> {};

TEST_P(BoardButtons, HomeReplayAndNext) {
    const ButtonCase& c = GetParam();
    start({.level = 2});
    playToBoard(c.catches);
    if (HasFatalFailure()) return;
    // Kept only to compare addresses. After the tap the old game may be gone, so nothing may be
    // read through it.
    RabbitGame* played = game();
    const std::size_t clicks = effectCount("Main_other button.ogg");
    tap(c.at);
    EXPECT_EQ(effectCount("Main_other button.ogg"), clicks + 1);
    EXPECT_EQ(RABBIT_LEVEL_NO, c.levelAfter);
    // After home the title is the running layer and there is no rabbit game left to look at, so
    // the checks below apply to replay and next only.
    if (c.toTitle) {
        EXPECT_NE(stage().runningLayer<mainscreen>(), nullptr);
        return;
    }
    ASSERT_NE(game(), nullptr);
    EXPECT_NE(game(), played) << "a fresh game";
    EXPECT_EQ(game()->levelLabel().string(), "Level: " + std::to_string(c.levelAfter));
    // The clock starts over: the new game has its full time and nothing left from the one before.
    EXPECT_EQ(game()->secondsLeft(), RabbitGame::kPlaySeconds);
    EXPECT_EQ(lastSceneClass(), "RabbitGame");
}

// The passed board has its buttons at 350, 500 and 650, the failed one at 400 and 600. A tap at
// 650 on the failed board is therefore expected to act as replay: it clicks and gives a fresh game
// at level 2, where next would have led to 3.
INSTANTIATE_TEST_SUITE_P(Buttons, BoardButtons,
                         testing::Values(ButtonCase{"HomeAfterFail", 0, {400, 290}, true, 1},
                                         ButtonCase{"ReplayAfterFail", 0, {600, 290}, false, 2},
                                         ButtonCase{"HomeAfterPass", 10, {350, 290}, true, 1},
                                         ButtonCase{"ReplayAfterPass", 10, {500, 290}, false, 2},
                                         ButtonCase{"NextAfterPass", 10, {650, 290}, false, 3},
                                         // Where the passed board's next button stands, the failed one has none.
                                         ButtonCase{"NoNextAfterFail", 0, {650, 290}, false, 2}),
                         [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// Replay and home touched in one frame: the fresh game the replay built is dropped before it ran.
// Nothing of it stays alive: the title shows with what a plain home leaves.
TEST_F(RabbitBoard, ReplayAndHomeInOneFrameLeaveNothingOfTheDroppedGame) {
    // Plays the same failed game to its board in both runs, so that the extra touch on replay is
    // the only difference. It returns the number of action targets and of live objects once the
    // title shows.
    auto titleAfter = [this](bool withReplay) {
        start({.level = 2});
        playToBoard(0);
        platform::Director& director = stage().director();
        // The touches are queued directly because both have to reach the game in the same frame.
        // Each finger has its own id, and replay comes first so that home meets a game that has
        // just been built.
        if (withReplay) director.queueTouchDown(1, stage().referenceToView(600, 290));
        director.queueTouchDown(2, stage().referenceToView(400, 290));
        stage().frame();
        director.queueTouchUp(1, stage().referenceToView(600, 290));
        director.queueTouchUp(2, stage().referenceToView(400, 290));
        // Time for the change of scene to finish, so that objects on their way out are not
        // counted.
        stage().advance(1);
        EXPECT_NE(stage().runningLayer<mainscreen>(), nullptr);
        return std::pair{director.actionManager()->targetCount(), platform::Ref::liveObjectCount()};
    };
    // The plain way home gives the numbers to compare with. Fixed numbers would break with each
    // change to the title screen.
    const auto homeOnly = titleAfter(false);
    if (HasFatalFailure()) return;
    const auto replayAndHome = titleAfter(true);
    EXPECT_EQ(replayAndHome.first, homeOnly.first) << "action targets";
    EXPECT_EQ(replayAndHome.second, homeOnly.second) << "live objects";
}

struct ShortcutCase {
    const char* name;
    platform::Vec2 at;
    bool afterTime;
    bool fishBuilt;
    // Stay means that the tap leads nowhere and the same game goes on.
    enum { Hub, Fish, Stay } leadsTo;
};

class Shortcuts : public RabbitBoard, public testing::WithParamInterface<ShortcutCase> {};

TEST_P(Shortcuts, LeadThroughTheTileFade) {
    const ShortcutCase& c = GetParam();
    start();
    GameRegistry::setFactory(GameId::FishPick, c.fishBuilt ? GameRegistry::SceneFactory(&StandInGame::scene) : nullptr);
    if (c.afterTime) showBoard();
    RabbitGame* played = game();
    tap(c.at);
    // The shortcuts play the mp3 by this name, while the board's buttons play the ogg, so the two
    // clicks are counted apart.
    EXPECT_EQ(effectCount("Main_other button.mp3"), 1u);
    // The new scene is looked for only after the fade has had time to end.
    stage().advance(2.2f);
    switch (c.leadsTo) {
        case ShortcutCase::Hub: EXPECT_NE(stage().runningLayer<HelloWorld>(), nullptr); break;
        case ShortcutCase::Fish: EXPECT_NE(stage().runningLayer<StandInGame>(), nullptr); break;
        // The same address means that the game was neither left nor started again.
        case ShortcutCase::Stay: EXPECT_EQ(game(), played) << "a game not built yet was opened"; break;
    }
}

// Both shortcuts are also tried with the board showing, since the end of play must not block the
// way out.
INSTANTIATE_TEST_SUITE_P(
    Corners, Shortcuts,
    testing::Values(ShortcutCase{"MenuToHub", kMenuShortcut, false, false, ShortcutCase::Hub},
                    ShortcutCase{"MenuAfterTheTime", kMenuShortcut, true, false, ShortcutCase::Hub},
                    ShortcutCase{"NextWithoutFishPick", kNextShortcut, false, false, ShortcutCase::Stay},
                    ShortcutCase{"NextToFishPick", kNextShortcut, false, true, ShortcutCase::Fish},
                    ShortcutCase{"NextAfterTheTime", kNextShortcut, true, true, ShortcutCase::Fish}),
    [](const testing::TestParamInfo<ShortcutCase>& info) { return std::string(info.param.name); });

TEST_F(RabbitBoard, AShortcutPulses) {
    start();
    // Where the next game is not built, the rabbit stays to be looked at.
    GameRegistry::setFactory(GameId::FishPick, nullptr);
    tap(kNextShortcut);
    float largest = 0;
    // The peak lasts only a moment, so the scale is read in each of 30 frames and the largest is
    // kept.
    for (int frame = 0; frame < 30; ++frame) {
        stage().frame();
        largest = std::max(largest, game()->nextShortcut()->scale());
    }
    // The shortcut grows from 0.5 to 0.6. The tolerance allows for a peak that falls between two
    // frames, while the size after the pulse must be exactly the old one.
    EXPECT_NEAR(largest, 0.6f, 0.02f);
    EXPECT_FLOAT_EQ(game()->nextShortcut()->scale(), 0.5f);
}

// The parameter is false during play and true when the board is showing.
class BackKey : public RabbitBoard, public testing::WithParamInterface<bool> {};

TEST_P(BackKey, StopsTheVoicesAndGoesToTheHubAtOnce) {
    start();
    if (GetParam()) showBoard();
    // No time is advanced afterwards: unlike the shortcuts, the back key must have changed the
    // scene by the time this call returns.
    stage().pressBack();
    // Exactly one stop of all effects, so voices still speaking do not carry on in the hub.
    EXPECT_EQ(stage().eventsOfType("effects-stop-all").size(), 1u);
    EXPECT_NE(stage().runningLayer<HelloWorld>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(DuringPlayAndAfter, BackKey, testing::Bool());

}  // namespace
}  // namespace rabbittest
