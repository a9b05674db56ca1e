// Grid effects: a node under an effect is shown through its deformed mesh, and plainly again after.
#include "RenderTestSupport.h"

#include "platform/actions/SplitCols.h"
#include "platform/actions/TurnOffTiles.h"
#include "platform/actions/Waves3D.h"
#include "platform/render/NullRenderer.h"
#include "platform/scene/LayerColor.h"

namespace render_test {
namespace {

using platform::Rect;

// Each test drives an effect by hand on a 200 by 100 white layer at (100, 100) and counts bright
// pixels. The full layer is expected to give 200 * 100 = 20000, so the counts rely on one frame
// pixel per point.
class GridEffectTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        root_ = platform::Node::create();
        // Keeps the root alive across the draws of a test; TearDown gives this reference back.
        root_->retain();
        layer_ = platform::LayerColor::create({255, 255, 255, 255}, 200, 100);
        layer_->setPosition(100, 100);
        root_->addChild(layer_);
    }
    void TearDown() override {
        root_->release();
        RenderTest::TearDown();
    }
    int whiteIn(Rect area) { return inkIn(area, 200); }

    platform::Node* root_ = nullptr;
    platform::Node* layer_ = nullptr;
};

TEST_F(GridEffectTest, TilesSwitchedOffAreNotDrawnAndTheNodeComesBackAfterTheEffect) {
    platform::RefPtr<platform::GridAction> effect(platform::TurnOffTiles::create(1, 4, 2, 5));
    effect->startWithTarget(layer_);
    // Progress is passed in directly, from 0 to 1, so no clock affects the result. The effect
    // needs its target first.
    effect->update(0);
    draw(root_);
    EXPECT_EQ(whiteIn(Rect(100, 100, 200, 100)), 200 * 100);
    effect->update(0.5f);
    draw(root_);
    const int half = whiteIn(Rect(100, 100, 200, 100));
    // Halfway, between 5000 and 15000 of the 20000 pixels must remain, so the exact tiles switched
    // off do not matter.
    EXPECT_GT(half, 200 * 100 / 4);
    EXPECT_LT(half, 200 * 100 * 3 / 4);
    effect->update(1);
    draw(root_);
    EXPECT_EQ(whiteIn(Rect(100, 100, 200, 100)), 0);
    // The last update left nothing visible, so a full count after this shows that stopping removes
    // the effect.
    effect->stop();
    draw(root_);
    EXPECT_EQ(whiteIn(Rect(100, 100, 200, 100)), 200 * 100);
}

TEST_F(GridEffectTest, SplitColumnsMoveTheNodesPictureApart) {
    platform::RefPtr<platform::GridAction> effect(platform::SplitCols::create(1, 2));
    effect->startWithTarget(layer_);
    effect->update(0.5f);
    draw(root_);
    // Some of the picture has left its place, and some of it is now drawn where the node is not.
    EXPECT_LT(whiteIn(Rect(100, 100, 200, 100)), 200 * 100 * 3 / 4);
    // These areas lie directly below and above the layer, so the columns must have moved
    // vertically.
    EXPECT_GT(whiteIn(Rect(100, 0, 200, 100)) + whiteIn(Rect(100, 200, 200, 120)), 200 * 100 / 4);
    effect->stop();
}

TEST_F(GridEffectTest, WavesDeformWithoutLosingThePicture) {
    platform::RefPtr<platform::GridAction> effect(platform::Waves3D::create(1, 10, 5, 2, 15));
    effect->startWithTarget(layer_);
    effect->update(0.3f);
    draw(root_);
    const int white = whiteIn(Rect(0, 0, 480, 320));
    // Counted over the whole view, since waves push pixels outside the layer's rectangle; 14000 to
    // 26000 passes.
    EXPECT_NEAR(white, 200 * 100, 200 * 100 * 0.3);
    EXPECT_LT(whiteIn(Rect(100, 100, 200, 100)), 200 * 100);  // moved: not exactly its own rectangle
    effect->stop();
}

TEST(NullRendererTest, DrawsNothingAndKeepsTheView) {
    platform::NullRenderer renderer({960, 640});
    renderer.setView(2, {0, 0});
    platform::Node* root = platform::Node::create();
    root->addChild(platform::LayerColor::create({255, 0, 0, 255}, 10, 10));
    renderer.drawFrame(root);
    EXPECT_EQ(renderer.readPixels(), nullptr);
    // The 960 by 640 frame divided by the view scale of 2 gives 480 by 320.
    EXPECT_EQ(renderer.visibleWorldRect(), Rect(0, 0, 480, 320));
    EXPECT_EQ(renderer.frameCount(), 1u);
    // This test has no fixture and never retains root, so it drains the pool itself, after the
    // last use of the node.
    platform::AutoreleasePool::shared().drain();
}

} // namespace
} // namespace render_test
