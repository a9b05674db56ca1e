// The pause that freezes the director: the snapshot, the picture swap, the overlay, and the ways a
// paused game must not leave the app frozen.

#include <filesystem>

#include <gtest/gtest.h>

#include "menus/PieceHostGame.h"
#include "menus/SettingButtons.h"
#include "menus/SnapshotPause.h"
#include "platform/director/Director.h"
#include "shell/AppDelegate.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"

using shelltest::AppStage;

namespace {

// Refreshed by every hostWithPause call, so it belongs to the host shown last.
SnapshotPause* pauseButton = nullptr;

PieceHostGame* hostWithPause(platform::testing::Stage& stage) {
    // The first two numbers are the button's place in reference coordinates, and the tests tap at
    // the same 224, 590. Moving the button means changing those taps as well.
    return menustest::showHost(stage, [](PieceHostGame& g) { pauseButton = SnapshotPause::addTo(&g, 224, 590, 0.4f, 15); });
}

}  // namespace

TEST(SnapshotPause, PausingSavesTheSceneAndFreezesTheDirectorUntilTappedAgain) {
    AppStage stage;
    PieceHostGame* game = hostWithPause(*stage);
    ASSERT_NE(pauseButton, nullptr);
    stage->tap(224, 590);
    EXPECT_TRUE(pauseButton->isPaused());
    EXPECT_TRUE(platform::Director::shared().isPaused());
    EXPECT_TRUE(SnapshotPause::isHeld());
    EXPECT_TRUE(std::filesystem::exists(stage->dataFolder() + "/Image_Save.png"));
    EXPECT_TRUE(pauseButton->menu()->isVisible());
    EXPECT_EQ(menustest::normalPictureOf(pauseButton->button()), "PopUp_play.png");
    EXPECT_EQ(menustest::selectedPictureOf(pauseButton->button()), "PopUp_play.png");
    EXPECT_FALSE(game->settingsOverlay()->isVisible());

    // The director is frozen at this point, so this tap also proves that touches still reach the
    // pause button; without that a paused game could not be resumed.
    stage->tap(224, 590);
    EXPECT_FALSE(platform::Director::shared().isPaused());
    EXPECT_FALSE(SnapshotPause::isHeld());
    EXPECT_EQ(menustest::normalPictureOf(pauseButton->button()), "PopUp_Pause.png");
    EXPECT_TRUE(game->settingsOverlay()->isVisible());

    // Done only after resuming: the game is running, so isPaused() staying false shows that the
    // tap was ignored.
    pauseButton->disable();
    stage->tap(224, 590);
    EXPECT_FALSE(pauseButton->isPaused()) << "a disabled button takes no tap";
}

TEST(SnapshotPause, AHeldPauseOutlivesABackgroundAndForegroundCycle) {
    AppStage stage;
    hostWithPause(*stage);
    AppDelegate delegate;
    stage->tap(224, 590);
    // Returning to the foreground normally resumes the director. A pause the player asked for has
    // to win over that, and only the second tap on the button ends it.
    delegate.applicationDidEnterBackground();
    delegate.applicationWillEnterForeground();
    EXPECT_TRUE(platform::Director::shared().isPaused());
    EXPECT_TRUE(pauseButton->isPaused());
    stage->tap(224, 590);
    EXPECT_FALSE(platform::Director::shared().isPaused());
    // Without a game's pause the foreground resumes as before.
    delegate.applicationDidEnterBackground();
    delegate.applicationWillEnterForeground();
    EXPECT_FALSE(platform::Director::shared().isPaused());
}

TEST(SnapshotPause, WhilePausedTheShortcutsAreIgnoredAndBackLeavesWithTheDirectorRunning) {
    AppStage stage;
    PieceHostGame* game = hostWithPause(*stage);
    stage->tap(224, 590);
    stage->tap(60, 660);
    // Two seconds leave room for a delayed change of scene, so an ignored shortcut is told apart
    // from a slow one.
    stage->advance(2);
    EXPECT_EQ(stage->runningLayer<PieceHostGame>(), game) << "the menu shortcut does nothing";

    stage->pressBack();
    stage->frames(2);
    EXPECT_FALSE(platform::Director::shared().isPaused());
    // The held state is asked of the class, not of one button, so it could outlast the scene.
    // Leaving with Back has to clear it as well as start the director again.
    EXPECT_FALSE(SnapshotPause::isHeld());
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "HelloWorld");
}
