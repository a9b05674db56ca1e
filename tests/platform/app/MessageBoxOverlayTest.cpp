// The message box of window runs: shown over the running scene without stopping the frame loop,
// taking every touch and the Back key while it is up, closed by OK or Back, one box after the other.

#include <gtest/gtest.h>

#include <memory>

#include "platform/actions/MoveBy.h"
#include "platform/app/MessageBoxOverlay.h"
#include "platform/director/Director.h"
#include "platform/host/MessageBox.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/scene/Layer.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/testing/Stage.h"

using namespace platform;

namespace {

// A game's layer: red, counting the touches that reach it.
class CountingLayer : public LayerColor {
public:
    static CountingLayer* create() {
        auto* layer = new CountingLayer();
        layer->initWithColor({200, 30, 30, 255});
        // Gives up the reference held since creation, so the caller owns nothing and must not
        // release the layer itself.
        layer->autorelease();
        return layer;
    }
    // Touches can arrive as a batch or one by one, and both ways add to the same counter, so the
    // tests need not know which is in use. They expect 1 for one tap, so a touch must not be
    // delivered both ways.
    void touchesBegan(const std::vector<Touch*>& touches) override {
        began += static_cast<int>(touches.size());
    }
    bool touchBegan(Touch*) override {
        ++began;
        return true;
    }
    void keyBackClicked() override { ++backKeys; }
    int began = 0;
    int backKeys = 0;
};

class MessageBoxOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene* scene = Scene::create();
        layer_ = CountingLayer::create();
        layer_->setTouchEnabled(true);
        layer_->setKeypadEnabled(true);
        scene->addChild(layer_);
        mover_ = Node::create();
        scene->addChild(mover_);
        // 100 points in 10 s is a steady 10 points a second, which serves to measure whether the
        // scene keeps running.
        mover_->runAction(MoveBy::create(10, {100, 0}));
        stage_.run(scene);
        overlay_ = std::make_unique<MessageBoxOverlay>();
        overlay_->install();
    }
    // Destroys the overlay while the stage and its director still exist.
    void TearDown() override { overlay_.reset(); }

    // Taps a point of the world (design points) through the stage's reference units.
    void tapPoint(Vec2 point) {
        const Size design = stage_.director().winSize();
        // The stage takes taps on a screen of 1024 x 768 units, so a point at half the design
        // width becomes 512 whatever the design size is.
        stage_.tap(point.x * 1024 / design.width, point.y * 768 / design.height);
    }
    void tapOk() {
        const Rect ok = overlay_->okBox();
        tapPoint({ok.midX(), ok.midY()});
    }

    // Declared before the overlay and so destroyed after it. The two raw pointers below refer to
    // nodes in the scene this stage runs.
    platform::testing::Stage stage_;
    CountingLayer* layer_ = nullptr;
    Node* mover_ = nullptr;
    std::unique_ptr<MessageBoxOverlay> overlay_;
};

TEST_F(MessageBoxOverlayTest, TheLoopRunsOnWhileABoxShowsAndOnlyOkClosesIt) {
    MessageBox::show("AdColony ad Available", "AdColony ad Available");
    ASSERT_TRUE(overlay_->isShowing());
    EXPECT_EQ(overlay_->title(), "AdColony ad Available");
    const auto events = stage_.eventsOfType("message-box");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["title"], "AdColony ad Available");

    const float before = mover_->position().x;
    const std::uint64_t framesBefore = stage_.director().frameCount();
    // One second is 60 frames, in which the moving node covers 10 points. A box that held up the
    // loop would leave both figures where they were.
    stage_.advance(1);
    EXPECT_EQ(stage_.director().frameCount(), framesBefore + 60);
    EXPECT_NEAR(mover_->position().x - before, 10, 0.5) << "the scene's actions run while the box shows";

    // Touches anywhere but OK are the box's: the game sees none, the box stays.
    const Size design = stage_.director().winSize();
    for (Vec2 p :
         {Vec2(design.width / 2, design.height / 2), Vec2(5, 5), Vec2(design.width - 5, design.height - 5)})
        tapPoint(p);
    EXPECT_TRUE(overlay_->isShowing());
    // The overlay has to keep the whole tap, including the touch that closes it. Otherwise the box
    // would vanish and the same touch would press whatever lies behind OK.
    tapOk();
    EXPECT_FALSE(overlay_->isShowing());
    EXPECT_EQ(layer_->began, 0) << "the tap on OK is the box's too";
    // The same point as one tapped in vain before, which shows that the box had been holding the
    // touch back.
    tapPoint({design.width / 2, design.height / 2});
    EXPECT_EQ(layer_->began, 1) << "once closed the game gets its touches again";
}

TEST_F(MessageBoxOverlayTest, BoxesShownWhileOneIsUpFollowInTurn) {
    MessageBox::show("AdColony ad Available", "first");
    MessageBox::show("AdColony Video Compelte", "second");
    EXPECT_EQ(overlay_->text(), "first");
    // Closing the first box brings up the waiting one at once: no frame is run between this tap
    // and the check that follows.
    tapOk();
    ASSERT_TRUE(overlay_->isShowing());
    EXPECT_EQ(overlay_->title(), "AdColony Video Compelte");
    EXPECT_EQ(overlay_->text(), "second");
    tapOk();
    EXPECT_FALSE(overlay_->isShowing());
    // One event for each call to show, so taking its turn after waiting does not log a box again.
    EXPECT_EQ(stage_.eventsOfType("message-box").size(), 2u);
    EXPECT_EQ(layer_->began, 0);
}

// Back over a box closes the box, as on a phone; the game behind it would otherwise leave its
// screen while the box still asks to be read.
TEST_F(MessageBoxOverlayTest, BackClosesTheBoxOnTopAndNeverReachesTheGameBehindIt) {
    MessageBox::show("AdColony ad Available", "first");
    MessageBox::show("AdColony Video Compelte", "second");
    // The first press closes only the box in front and the queued one takes its place, so two
    // presses are needed before the key is free again.
    stage_.pressBack();
    ASSERT_TRUE(overlay_->isShowing());
    EXPECT_EQ(overlay_->text(), "second");
    stage_.pressBack();
    EXPECT_FALSE(overlay_->isShowing());
    EXPECT_EQ(layer_->backKeys, 0);
    stage_.pressBack();
    EXPECT_EQ(layer_->backKeys, 1) << "with no box up the game gets the key again";
    MessageBox::show("AdColony ad Available", "third");
    tapOk();
    stage_.pressBack();
    EXPECT_EQ(layer_->backKeys, 2) << "a box closed by OK gives the key back too";
    MessageBox::show("AdColony ad Available", "fourth");
    // The fourth box is still up at this point, so uninstalling must itself give up the hold on
    // the key, without waiting for the box to be closed.
    overlay_->uninstall();
    stage_.pressBack();
    EXPECT_EQ(layer_->backKeys, 3) << "and so does an overlay taken away";
}

TEST_F(MessageBoxOverlayTest, IsDrawnOverTheSceneUntilClosed) {
    auto renderer = OffscreenRenderer::create(960, 640);
    ASSERT_TRUE(renderer);
    stage_.director().setRenderer(renderer.get());
    // Converts design points to the renderer's view before reading, and the cast drops the
    // fraction of a pixel.
    auto pixelAt = [&](Vec2 point) {
        const Vec2 view = stage_.director().pointToView(point);
        return renderer->pixel(static_cast<int>(view.x), static_cast<int>(view.y));
    };
    const Size design = stage_.director().winSize();
    // The box is shown inside the initialiser, so that okBox is read while it is up. The result
    // lies 4 points in from the button's left edge and not at its centre.
    const Vec2 corner(8, 8), okCentre = [&] {
        MessageBox::show("AdColony ad Available", "AdColony ad Available");
        // Beside the caption, on the button itself.
        return Vec2(overlay_->okBox().minX() + 4, overlay_->okBox().midY());
    }();
    ASSERT_TRUE(stage_.director().drawCurrentFrame());
    // The layer's red is 200. Below 120 proves that something darkens it, and above 40 that it is
    // not covered completely; after closing it must be back above 190.
    const Color4B dimmed = pixelAt(corner), ok = pixelAt(okCentre);
    EXPECT_LT(dimmed.r, 120) << "the scene is dimmed behind the box";
    EXPECT_GT(dimmed.r, 40) << "and still seen";
    EXPECT_GT(ok.b, 150) << "the OK button is blue";
    EXPECT_LT(ok.r, 100);
    // The panel's light paper, on the box's left edge (clear of the text).
    const Color4B paper = pixelAt({design.width * 0.22f, design.height / 2});
    EXPECT_GT(paper.r, 230);
    EXPECT_GT(paper.g, 230);

    tapOk();
    // The pixels belong to the last frame drawn, so the scene has to be drawn again before the
    // closed box can be seen to be gone.
    ASSERT_TRUE(stage_.director().drawCurrentFrame());
    EXPECT_GT(pixelAt(corner).r, 190) << "closed: the scene shows as it is";
    EXPECT_GT(pixelAt(okCentre).r, 190);
    // The renderer belongs to this test and is destroyed when it returns, before the stage, so the
    // director must let go of its pointer first.
    stage_.director().setRenderer(nullptr);
}

TEST_F(MessageBoxOverlayTest, UninstalledItShowsNothingAndTakesNoTouch) {
    // The fixture destroys the overlay afterwards all the same, so destroying one that is already
    // uninstalled has to work.
    overlay_->uninstall();
    EXPECT_FALSE(MessageBox::hasPresenter());
    EXPECT_EQ(stage_.director().overlay(), nullptr);
    MessageBox::show("AdColony ad Available", "AdColony ad Available");
    EXPECT_FALSE(overlay_->isShowing());
    EXPECT_EQ(stage_.eventsOfType("message-box").size(), 1u) << "the event is logged all the same";
    // One touch is expected at the layer, which shows that nothing is left between the player and
    // the game.
    tapPoint({100, 100});
    EXPECT_EQ(layer_->began, 1);
}

}  // namespace
