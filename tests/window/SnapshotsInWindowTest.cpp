// The pause picture and the share picture, made in a window (from the driver's copies) and in
// software (from the pictures' pixels), before the pack's pictures have given their pixels up to the
// window's driver and after: the same pictures.

#include <gtest/gtest.h>

#include <string>

#include "WindowTestSupport.h"
#include "menus/PieceHostGame.h"
#include "menus/SnapshotPause.h"
#include "menus/mainscreen.h"
#include "platform/assets/TextureCache.h"
#include "platform/input/Touch.h"
#include "platform/scene/Sprite.h"
#include "support/AppStage.h"
#include "toolkit/TiqButtonImage.h"
#include "toolkit/TiqImage.h"

namespace {

using shelltest::AppStage;
using windowtest::Picture;

// Serves both as the file the sprite is made from and as the key under which the texture cache is
// asked for it.
constexpr const char* kBackground = "Animal_Background.png";

// Every snapshot goes to the same file name, so a picture must be loaded before the next one is
// taken.
Picture savedPicture(platform::testing::Stage& stage) {
    return windowtest::loadPicture(stage.dataFolder() + "/" + SnapshotPause::kSnapshotFile);
}

// A texture missing from the cache also gives false, so a picture that was not loaded at all
// cannot pass as one that gave its pixels up.
bool droppedInTheWindow(const char* file) {
    const platform::Texture* texture = platform::TextureCache::shared().textureForKey(file);
    return texture && !texture->holdsPixels();
}

class SnapshotsInWindowTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the window
    // without checking it again.
    void SetUp() override {
        ASSERT_TRUE(shelltest::assetPackPresent());
        ASSERT_NE(window_.renderer(), nullptr) << "no window: these tests run under xvfb-run (package xvfb)";
    }
    windowtest::TestWindow& window_ = windowtest::TestWindow::shared();
};

// The pause: frozen from the first picture on, so that every picture shows the same moment.
TEST_F(SnapshotsInWindowTest, ThePausePictureIsTheSameBeforeAndAfterThePixelsAreDropped) {
    AppStage stage;
    SnapshotPause* pause = nullptr;
    menustest::showHost(*stage, [&pause](PieceHostGame& game) {
        platform::Sprite* background = platform::Sprite::create(kBackground);
        background->setPosition(240, 160);
        game.addChild(background, -1);
        pause = SnapshotPause::addTo(&game, 224, 590, 0.4f, 15);
    });
    ASSERT_NE(pause, nullptr);
    // The first call pauses; later calls find the game paused and must resume it first, since one
    // toggle would only resume. No frame runs between the two toggles, so the scene cannot move
    // on.
    const auto pauseAgain = [&] {
        if (pause->isPaused()) pause->toggle();
        pause->toggle();
        return savedPicture(*stage);
    };
    const Picture softwareBefore = pauseAgain();
    ASSERT_TRUE(pause->isPaused());

    window_.attach();
    // Taken before any frame is drawn in the window, so the upload and the loss of the pixels can
    // come only from taking the picture itself.
    const Picture windowBefore = pauseAgain();
    EXPECT_TRUE(droppedInTheWindow(kBackground)) << "uploaded for the picture, then given up";
    stage->frames(3);
    const Picture windowAfter = pauseAgain();
    EXPECT_TRUE(droppedInTheWindow(kBackground)) << "drawn from the window's copy";
    // Back to software while the background's pixels are gone, so this picture needs them brought
    // back.
    stage->director().setRenderer(nullptr);
    const Picture softwareAfter = pauseAgain();
    pause->toggle();

    ASSERT_NE(softwareBefore.surface, nullptr);
    EXPECT_EQ(softwareBefore.surface->w, 480);
    // Window is compared with window and software with software. The two ways of drawing are not
    // required to agree pixel for pixel.
    EXPECT_TRUE(windowtest::samePixels(windowAfter.surface, windowBefore.surface));
    EXPECT_TRUE(windowtest::samePixels(softwareAfter.surface, softwareBefore.surface)) << "the pixels brought back";
}

// The title screen frozen by the director's pause; the share's guard against quick taps is lifted
// between the pictures.
TEST_F(SnapshotsInWindowTest, TheSharePictureIsTheSameBeforeAndAfterThePixelsAreDropped) {
    AppStage stage;
    stage->run(mainscreen::scene());
    auto* title = stage->runningLayer<mainscreen>();
    ASSERT_NE(title, nullptr);
    // Must come before the first picture: otherwise the three frames run later would let the
    // title's animation move on and the pictures would differ.
    stage->director().pause();
    // Stopping the actions is what lifts the guard, which could not run out by itself while the
    // director is paused. The icon's box is in its parent's coordinates, so its middle is turned
    // into a world point and then a view point for the touch. The handler is called directly,
    // without going through touch dispatch.
    const auto share = [&] {
        title->stopAllActions();
        const platform::Rect box = title->shareIcon()->boundingBox();
        const platform::Vec2 point = title->convertToWorldSpace({box.midX(), box.midY()});
        title->touchBegan(platform::Touch::create(0, point, stage->director().pointToView(point)));
        // The share writes to the same file as the pause, so the same reader serves both tests.
        return savedPicture(*stage);
    };
    const Picture softwareBefore = share();

    window_.attach();
    const Picture windowBefore = share();
    EXPECT_TRUE(droppedInTheWindow("s1.png")) << "the landscape's first picture, uploaded for the picture";
    stage->frames(3);
    const Picture windowAfter = share();
    stage->director().setRenderer(nullptr);
    const Picture softwareAfter = share();

    // Stops here if no picture was loaded, because the next line reads through the pointer. The
    // width of 480 means one pixel a point.
    ASSERT_NE(softwareBefore.surface, nullptr);
    EXPECT_EQ(softwareBefore.surface->w, 480);
    EXPECT_TRUE(windowtest::samePixels(windowAfter.surface, windowBefore.surface));
    EXPECT_TRUE(windowtest::samePixels(softwareAfter.surface, softwareBefore.surface)) << "the pixels brought back";
}

} // namespace
