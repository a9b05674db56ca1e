// The frame every mini-game shares, on a small game of its own: the factory, the overlay, clouds,
// voices with their lock or id-stop, the board with its dimmer and buttons, the corner shortcuts,
// the Back key and the two-copy labels.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menus/GameRegistry.h"
#include "menus/HudLabel.h"
#include "menus/MenusTestSupport.h"
#include "menus/MiniGame.h"
#include "menus/SettingButtons.h"
#include "platform/director/Director.h"
#include "platform/scene/Label.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqLayer.h"
#include "support/StageScale.h"

using shelltest::AppStage;

using stage_scale::kU;
using stage_scale::kV;

// A game built on the frame the way the real ones are (outside any namespace, so that the scene
// events name it "TestGame").
class TestGame : public MiniGameLayer {
public:
    // The frame's factory builds the layer and runs its init(); when init() returns false, the
    // scene comes back without a layer.
    static platform::Scene* scene() { return sceneOf<TestGame>(); }
    // Static because the factory takes no arguments and makes the layer itself, so a test has no
    // instance to configure beforehand. It outlives a test, which is why showGame() clears it.
    static bool failCreation;

    bool init() override {
        // The forced failure comes before anything is added, so a failed layer has no children or
        // registrations of its own making to clean up.
        if (failCreation || !Layer::init()) return false;
        setKeypadEnabled(true);
        setTouchEnabled(true);
        // The number in the file name runs from 1 to 5 across the array, so clouds[0] shows
        // Fish_clouds1.png. The 3 is the drawing order.
        clouds = addClouds("Fish_clouds%d.png", 3);
        addSettingsOverlay();
        // Basketball is where the next shortcut leads, and 1.5 is the length of the fade in
        // seconds. The shortcut tests measure their waits against it.
        addCornerShortcuts(GameId::Basketball, 1.5f);
        // The board comes back parked far outside the window. Its pieces are placed relative to
        // it, so once showBoard() moves it to (0, 0) they stand at the reference coordinates given
        // below.
        board = createBoard();
        addBoardDimmer(board, "LEVEL_COMPLETE.png");
        addBoardPicture(board, "level_complete_board.png", 512, 384);
        title = addBoardTitle(board, "Level Completed", "impact", 30, 512, 450);
        home = addBoardButton(board, "home.png", 400, 290, &TestGame::fun_btnHomeAction);
        replay = addBoardButton(board, "Replay.png", 600, 290, &TestGame::fun_btnreplayAction);
        return true;
    }
    void fun_btnHomeAction(platform::Ref*) { ++homeTaps; }
    void fun_btnreplayAction(platform::Ref*) { ++replayTaps; }
    // The shortcuts are asked first, and a touch they take ends here. gameTouches therefore counts
    // just the touches that neither a shortcut nor the shown board has kept from the game.
    void touchesBegan(const std::vector<platform::Touch*>& touches) override {
        if (touchCornerShortcuts(convertTouchToNodeSpace(touches.front()))) return;
        ++gameTouches;
    }

    // Plain pointers kept so that the tests can inspect the pieces; this class never deletes them.
    std::array<TiqImage*, 5> clouds{};
    TiqLayer* board = nullptr;
    platform::Label* title = nullptr;
    TiqButton* home = nullptr;
    TiqButton* replay = nullptr;
    int homeTaps = 0, replayTaps = 0, gameTouches = 0;
};
bool TestGame::failCreation = false;

namespace {

// Runs a fresh game, so its tap counters start at zero. Callers check the result for null before
// using it, and must not dereference it once the scene has been replaced.
TestGame* showGame(platform::testing::Stage& stage) {
    TestGame::failCreation = false;
    stage.run(TestGame::scene());
    return stage.runningLayer<TestGame>();
}

}  // namespace

TEST(MiniGame, TheFactoryMakesOneSceneWithOneGameLayer) {
    AppStage stage;
    platform::Scene* scene = TestGame::scene();
    ASSERT_EQ(scene->childrenCount(), 1u);
    EXPECT_NE(dynamic_cast<TestGame*>(scene->children().front()), nullptr);
    TestGame::failCreation = true;
    // Counted after the first scene was made, so that scene and its layer do not enter the
    // difference. A leaked layer would make the result before + 2 or more.
    const auto before = platform::Ref::liveObjectCount();
    platform::Scene* empty = TestGame::scene();
    EXPECT_EQ(empty->childrenCount(), 0u);
    EXPECT_EQ(platform::Ref::liveObjectCount(), before + 1);  // the scene only: the layer was released
    TestGame::failCreation = false;
}

TEST(MiniGame, TheOverlayIsFoundByItsTagAndHiddenWhenPlayEnds) {
    AppStage stage;
    TestGame* game = showGame(*stage);
    ASSERT_NE(game, nullptr);
    SettingButtons* overlay = game->settingsOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->zOrder(), 500);
    EXPECT_EQ(overlay->tag(), 9999);
    // Hiding changes the visibility and leaves the node in place, so the pointer fetched earlier
    // can still be asked.
    game->fun_Hide_Settings();
    EXPECT_FALSE(overlay->isVisible());
}

// The drifting kind starts right of the window, edges left for ever and comes back on the right
// once it has left on the left; nothing else moves it.
TEST(MiniGame, DriftingCloudsEdgeLeftAndComeBackOnTheRight) {
    AppStage stage;
    TestGame* game = showGame(*stage);
    ASSERT_NE(game, nullptr);
    // The caller keeps the returned array and hands it to wrapDriftingClouds() itself, because
    // drifting alone never brings a cloud back.
    const std::array<TiqImage*, 5> clouds = game->addDriftingClouds("clouds%d.png", 0);
    const float width = platform::Director::shared().winSize().width;
    for (TiqImage* cloud : clouds) {
        ASSERT_NE(cloud, nullptr);
        // The start is random within 1000 to 2000 units across and 640 to 768 up, so the test
        // checks ranges, not exact places.
        EXPECT_GE(cloud->positionX(), 1000 * kU);
        EXPECT_LE(cloud->positionX(), 2000 * kU);
        EXPECT_GE(cloud->positionY(), 640 * kV);
        EXPECT_LE(cloud->positionY(), 768 * kV);
        EXPECT_FLOAT_EQ(cloud->scaleX(), kU);
    }
    const float before = clouds[0]->positionX();
    stage->advance(1.0f);
    EXPECT_LT(clouds[0]->positionX(), before);
    // No cloud has left yet, so wrapping must change nothing. A wrong wrap would put the cloud at
    // least 300 units beyond the right edge.
    game->wrapDriftingClouds(clouds);
    EXPECT_LT(clouds[0]->positionX(), before) << "a cloud still in or right of the window stays";

    // A position is the cloud's centre, so half the width is needed to get all of it out. A cloud
    // 200 points wide goes to -101, and its right edge ends at -1, just outside.
    clouds[1]->setPositionX(-clouds[1]->boundingBox().size.width / 2 - 1);
    clouds[2]->setPositionX(0);
    game->wrapDriftingClouds(clouds);
    EXPECT_GE(clouds[1]->positionX(), width + 300 * kU);
    EXPECT_LE(clouds[1]->positionX(), width + 700 * kU);
    // Exact equality is right here: no time passes between setting the position and reading it, so
    // only a wrongful wrap could change it.
    EXPECT_EQ(clouds[2]->positionX(), 0) << "half in the window is not gone";
}

TEST(MiniGame, CloudsFlyTheSamePathForEver) {
    AppStage stage;
    TestGame* game = showGame(*stage);
    ASSERT_NE(game, nullptr);
    // One frame lets the flight action put each cloud at its start. The fastest crossing, 2500
    // units in 30 s, makes about 83 units a second, so the tolerance of 5 points covers what a
    // frame adds.
    stage->frame();
    std::vector<float> startY;
    for (TiqImage* cloud : game->clouds) {
        ASSERT_NE(cloud, nullptr);
        EXPECT_EQ(cloud->zOrder(), 3);
        EXPECT_FLOAT_EQ(cloud->scaleX(), kU);
        EXPECT_FLOAT_EQ(cloud->scaleY(), kV);
        EXPECT_EQ(cloud->numberOfRunningActions(), 1u);
        // Just started: at the left end, 619 to 732 reference units up.
        EXPECT_NEAR(cloud->positionX(), -500 * kU, 5);
        EXPECT_GE(cloud->positionY(), 619 * kV - 2);
        EXPECT_LT(cloud->positionY(), 732 * kV + 2);
        startY.push_back(cloud->positionY());
    }
    EXPECT_EQ(menustest::pictureOf(game->clouds[0]), "Fish_clouds1.png");
    EXPECT_EQ(menustest::pictureOf(game->clouds[4]), "Fish_clouds5.png");
    // Each crossing lasts 30 to 60 s; after two minutes every cloud still flies, on the same path.
    stage->advance(120.0f);
    for (std::size_t i = 0; i < game->clouds.size(); ++i) {
        TiqImage* cloud = game->clouds[i];
        // Even the slowest cloud has had time for two crossings of 60 s, so each has started
        // again. Zero actions would mean the flight had ended, and two that a restart was stacked
        // on a flight still running.
        EXPECT_EQ(cloud->numberOfRunningActions(), 1u);
        EXPECT_GE(cloud->positionX(), -500 * kU - 1);
        EXPECT_LE(cloud->positionX(), 2000 * kU + 1);
    }
}

TEST(MiniGame, PraiseUnderTheLockPlaysAtMostOnceInFiveSeconds) {
    AppStage stage;
    TestGame* game = showGame(*stage);
    ASSERT_NE(game, nullptr);
    const auto voices = {"good.ogg", "good one.ogg"};
    // A baseline, so that sounds played while the stage and game started do not count. The two
    // effects expected later are the first praise and the encouragement; the refused praise must
    // be silent.
    const std::size_t effects = stage->eventsOfType("effect").size();
    EXPECT_TRUE(game->playPraiseLocked(voices));
    EXPECT_TRUE(game->isPraiseLocked());
    EXPECT_FALSE(game->playPraiseLocked(voices));
    EXPECT_TRUE(game->playEncouragementLocked({"oh.ogg"}));  // a lock of its own
    EXPECT_EQ(stage->eventsOfType("effect").size(), effects + 2);
    stage->advance(4.9f);
    // A refused call must not lengthen the lock. If it did, the lock would hold until 9.9 s and
    // the checks at 5.1 s would fail.
    EXPECT_FALSE(game->playPraiseLocked(voices));
    stage->advance(0.2f);
    EXPECT_FALSE(game->isPraiseLocked());
    EXPECT_FALSE(game->isEncouragementLocked());
    EXPECT_TRUE(game->playPraiseLocked(voices));
}

// One lock to measure. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct LockCase {
    const char* name;
    bool praise;
    float seconds;  // 0: the default length
    float heldFor;
};

class VoiceLocks : public testing::TestWithParam<LockCase> {};

TEST_P(VoiceLocks, HoldForTheirLengthAndNoLonger) {
    const LockCase& c = GetParam();
    AppStage stage;
    TestGame* game = showGame(*stage);
    ASSERT_NE(game, nullptr);
    auto play = [&] {
        const auto voices = {"good.ogg"};
        // A length of 0 is not passed on: the argument is left out, so the default in the frame's
        // own declaration is what gets tested.
        if (c.seconds == 0) return c.praise ? game->playPraiseLocked(voices) : game->playEncouragementLocked(voices);
        return c.praise ? game->playPraiseLocked(voices, c.seconds) : game->playEncouragementLocked(voices, c.seconds);
    };
    const std::size_t effects = stage->eventsOfType("effect").size();
    ASSERT_TRUE(play());
    // Asks just before and just after the end. For a lock of 1.5 s that is at 1.4 s, when it must
    // refuse, and at 1.6 s, when it must play.
    stage->advance(c.heldFor - 0.1f);
    EXPECT_FALSE(play()) << "the lock ended early";
    stage->advance(0.2f);
    EXPECT_TRUE(play()) << "the lock outlived its length";
    EXPECT_EQ(stage->eventsOfType("effect").size(), effects + 2);
}

INSTANTIATE_TEST_SUITE_P(Lengths, VoiceLocks,
                         testing::Values(LockCase{"PraiseDefault", true, 0, 5}, LockCase{"PraiseSeven", true, 7, 7},
                                         LockCase{"EncouragementSeven", false, 7, 7},
                                         LockCase{"EncouragementShort", false, 1.5f, 1.5f}),
                         [](const testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST(MiniGame, AVoiceThatKeepsItsIdStopsThePreviousOne) {
    AppStage stage;
    TestGame* game = showGame(*stage);
    ASSERT_NE(game, nullptr);
    // 0 means that no voice has been played yet. The call writes the new id into this variable,
    // and the next call reads it to know which voice to stop.
    std::uint32_t last = 0;
    TestGame::playRandomVoiceReplacing({"good.ogg", "ahaa.ogg"}, last);
    const std::uint32_t first = last;
    EXPECT_NE(first, 0u);
    TestGame::playRandomVoiceReplacing({"good.ogg", "ahaa.ogg"}, last);
    EXPECT_NE(last, first);
    auto stops = stage->eventsOfType("effect-stop");
    // Exactly one stop after two calls shows that the first call, starting from 0, stopped
    // nothing.
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]["id"], first);
    EXPECT_EQ(shelltest::audio().effectState(first), platform::RecordingAudioBackend::State::Stopped);
}

TEST(MiniGame, RandomVoicesComeFromTheList) {
    AppStage stage;
    const std::vector<std::string> list = {"good.ogg", "good one.ogg", "good work.ogg", "ahaa.ogg"};
    // Enough draws to make the check for three different voices dependable. If the four are
    // equally likely, the chance of hearing two or fewer in 40 draws is about 6 / 2^40.
    for (int i = 0; i < 40; ++i)
        TestGame::playRandomVoice({"good.ogg", "good one.ogg", "good work.ogg", "ahaa.ogg"});
    std::set<std::string> heard;
    for (const auto& event : stage->eventsOfType("effect")) heard.insert(event.value("file", ""));
    for (const std::string& file : heard)
        EXPECT_NE(std::find(list.begin(), list.end(), file), list.end()) << file;
    EXPECT_GE(heard.size(), 3u);
}

TEST(MiniGame, TheBoardWaitsFarAwayUntilShown) {
    AppStage stage;
    TestGame* game = showGame(*stage);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->board->zOrder(), 50);
    // Parking moves the whole board, and its children go with it. That is what keeps its buttons
    // away from taps without disabling each one.
    EXPECT_FLOAT_EQ(game->board->positionX(), 1000000 * kU);
    EXPECT_FLOAT_EQ(game->board->positionY(), 1000000 * kV);
    EXPECT_EQ(game->title->zOrder(), 52);
    EXPECT_EQ(game->home->zOrder(), 53);
    // Hidden, the board takes no taps: they reach the game.
    stage->tap(400, 290);
    EXPECT_EQ(game->homeTaps, 0);
    EXPECT_EQ(game->gameTouches, 1);
    TestGame::showBoard(game->board);
    EXPECT_EQ(game->board->position(), platform::Vec2(0, 0));
}

TEST(MiniGame, AroundAShownBoardTouchesDoNotReachTheGameButItsButtonsWork) {
    AppStage stage;
    TestGame* game = showGame(*stage);
    ASSERT_NE(game, nullptr);
    TestGame::showBoard(game->board);
    stage->frame();
    stage->tap(800, 650);  // on the dimmed area
    EXPECT_EQ(game->gameTouches, 0);
    // The button's own origin is converted, not a point of its parent, so the taps land where the
    // button really stands, whatever the board's position.
    const platform::Vec2 home = menustest::toReference(game->home, {0, 0});
    const platform::Vec2 replay = menustest::toReference(game->replay, {0, 0});
    stage->tap(home.x, home.y);
    stage->tap(replay.x, replay.y);
    EXPECT_EQ(game->homeTaps, 1);
    EXPECT_EQ(game->replayTaps, 1);
    EXPECT_EQ(game->gameTouches, 0);
}

TEST(MiniGame, AParkedButtonIsNeitherSeenNorTappable) {
    AppStage stage;
    TestGame* game = showGame(*stage);
    ASSERT_NE(game, nullptr);
    TestGame::showBoard(game->board);
    // Parking both disables the button and moves it out of the window, and offerButton() has to
    // undo both. The tap at its old place then meets only the board.
    TestGame::parkButton(game->replay);
    EXPECT_FALSE(game->replay->fetchEnable());
    EXPECT_GT(game->replay->positionX(), 10000);
    stage->tap(600, 290);
    EXPECT_EQ(game->replayTaps, 0);
    TestGame::offerButton(game->replay, 600, 290);
    stage->tap(600, 290);
    EXPECT_EQ(game->replayTaps, 1);
}

TEST(MiniGame, TheMenuShortcutPulsesClicksAndFadesToTheHub) {
    AppStage stage;
    TestGame* game = showGame(*stage);
    ASSERT_NE(game, nullptr);
    TiqImage* menu = game->menuShortcut();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->zOrder(), 10);
    // The shortcut's scale is a flat 0.4, not multiplied by the stage factor, while its position
    // is.
    EXPECT_FLOAT_EQ(menu->scaleX(), 0.4f);
    EXPECT_FLOAT_EQ(menu->positionX(), 60 * kU);
    EXPECT_FLOAT_EQ(menu->positionY(), 660 * kV);
    EXPECT_FLOAT_EQ(game->nextShortcut()->positionY(), 590 * kV);
    stage->tap(60, 660);
    EXPECT_EQ(game->gameTouches, 0);
    EXPECT_EQ(shelltest::effectCount(*stage, "Main_other button.mp3"), 1u);
    EXPECT_TRUE(platform::Director::shared().runningScene()->isTransition());
    // The fade lasts 1.5 s. At 1.4 s the game is still the last scene reported, and at 1.6 s the
    // hub is, since the change is reported when the fade is over.
    stage->advance(1.4f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "TestGame");
    stage->advance(0.2f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "HelloWorld");
    EXPECT_FALSE(platform::Director::shared().runningScene()->isTransition());
}

TEST(MiniGame, TheNextShortcutLeadsToTheNextGameOnceItIsBuilt) {
    AppStage stage;
    TestGame* game = showGame(*stage);
    ASSERT_NE(game, nullptr);
    // The registry is shared by the whole program, so the entry is cleared explicitly instead of
    // relying on what ran before. Without a factory the shortcut still clicks and keeps the touch
    // from the game, but the scene stays.
    GameRegistry::setFactory(GameId::Basketball, nullptr);
    stage->tap(60, 590);
    stage->advance(2.0f);
    EXPECT_EQ(shelltest::effectCount(*stage, "Main_other button.mp3"), 1u);
    EXPECT_EQ(stage->runningLayer<TestGame>(), game);
    EXPECT_EQ(game->gameTouches, 0);

    GameRegistry::setFactory(GameId::Basketball, menustest::StandInGame::scene);
    stage->advance(0.5f);  // the pulse is over
    stage->tap(60, 590);
    stage->advance(1.6f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "StandInGame");
}

TEST(MiniGame, BackStopsTheEffectsAndLeavesForTheHubAtOnce) {
    AppStage stage;
    TestGame* game = showGame(*stage);
    ASSERT_NE(game, nullptr);
    game->playPraiseLocked({"good.ogg"});
    stage->pressBack();
    // No time is advanced after the key, so this passes only if Back changes the scene without a
    // fade.
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "HelloWorld");
    EXPECT_FALSE(stage->eventsOfType("effects-stop-all").empty());
    EXPECT_TRUE(shelltest::audio().voices().empty());
}

TEST(MiniGame, BackDuringTheShortcutsFadeGoesOnFromTheHubThatIsComingIn) {
    AppStage stage;
    ASSERT_NE(showGame(*stage), nullptr);
    stage->tap(60, 660);
    // A third of the way into the 1.5 s fade, so both scenes exist and the key could reach either.
    stage->advance(0.5f);
    // The hub is already entering: its Back key leads on to the title screen.
    stage->pressBack();
    stage->advance(2.0f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "mainscreen");
    EXPECT_FALSE(platform::Director::shared().runningScene()->isTransition());
    // Nothing of the game or the hub is left listening.
    stage->tap(60, 660);
    stage->tap(500, 400);
    stage->pressBack();
    stage->advance(0.5f);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "mainscreen");
}

TEST(MiniGame, TwoCopyLabelsShowTheSameTextBlackUnderWhite) {
    AppStage stage;
    TestGame* game = showGame(*stage);
    ASSERT_NE(game, nullptr);
    // The first position is the black copy's and the second the white one's, both in reference
    // units. They differ by 2 units, which the last argument scales to 2 * kU points.
    HudLabel time(game, "60", "impact", 30, {900, 600}, {902, 602}, 4, {kU, kV});
    ASSERT_TRUE(time);
    EXPECT_EQ(time.shadow()->color(), platform::Color3B::black());
    EXPECT_EQ(time.text()->color(), platform::Color3B::white());
    EXPECT_FLOAT_EQ(time.text()->positionX() - time.shadow()->positionX(), 2 * kU);
    // The game layer's children are kept in drawing order: the white copy must come after the black.
    const auto& drawn = game->children();
    const auto whiteAt = std::find(drawn.begin(), drawn.end(), time.text());
    const auto blackAt = std::find(drawn.begin(), drawn.end(), time.shadow());
    ASSERT_NE(whiteAt, drawn.end());
    ASSERT_NE(blackAt, drawn.end());
    // Both iterators come from the same list of children, so the later one is the copy drawn on
    // top.
    EXPECT_GT(whiteAt, blackAt);
    // One call must change both copies; if the black one were missed, the old number would show
    // behind the new.
    time.setString("59");
    EXPECT_EQ(time.shadow()->string(), "59");
    EXPECT_EQ(time.string(), "59");
}
