// What the toolkit's nodes look like when drawn: colour layers fill, plain layers do not, a strip shows
// its items and their locks. Set TAMBOREE_TOOLKIT_SHOTS to a folder to keep the frame as a PNG.

#include <cstdlib>

#include "ToolkitTestSupport.h"
#include "platform/render/OffscreenRenderer.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqButtonImage.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqLayer.h"
#include "toolkit/TiqScroll.h"

using namespace toolkit_test;

namespace {

class ToolkitLooks : public ToolkitStage {
protected:
    void SetUp() override {
        ToolkitStage::SetUp();
        renderer_ = platform::OffscreenRenderer::create(960, 640);
        ASSERT_NE(renderer_, nullptr);
        stage_.director().setRenderer(renderer_.get());
    }
    void TearDown() override { stage_.director().setRenderer(nullptr); }

    void keepShot(const std::string& name) {
        if (const char* folder = std::getenv("TAMBOREE_TOOLKIT_SHOTS"))
            IMG_SavePNG(renderer_->surface(), (std::string(folder) + "/" + name).c_str());
    }

    std::unique_ptr<platform::OffscreenRenderer> renderer_;
};

TEST_F(ToolkitLooks, LayersPicturesButtonsAndAStrip) {
    writePicture(pictures_, "tile.png", 200, 100, {40, 120, 220, 255});
    writePicture(pictures_, "loc.png", 60, 60, {250, 220, 30, 255});
    writePicture(pictures_, "play.png", 80, 50, {30, 200, 60, 255});
    TiqLayer* plain = TiqLayer::layerAdd(layer_);
    plain->setOpacity(255);
    TiqLayer::layerAdd(layer_, 200, 30, 30, 255, 120, 80);  // red block at the bottom left
    TiqButton::btnAdd(TiqButtonImage::imageAdd("play.png", "play.png"), layer_, 400, 270);
    TiqArray* items = TiqArray::create();
    for (int i = 0; i < 8; ++i) {
        TiqButtonImage* item = TiqButtonImage::imageAdd("tile.png", "tile.png");
        item->applyScaleX(480.0f / 1024);
        item->applyScaleY(320.0f / 768);
        items->setObject(item);
    }
    TiqScroll* strip =
        TiqScroll::create(items, 10, platform::Vec2(0, 160), SlideDirection1::Horizontal, false);
    layer_->addChild(strip);
    strip->addLock(1, 1);
    stage_.frame();
    keepShot("toolkit-looks.png");

    const platform::Color4B red = renderer_->pixel(100, 600);  // pixels, y down: the colour block
    EXPECT_EQ(red.r, 200);
    EXPECT_EQ(red.g, 30);
    const platform::Color4B empty = renderer_->pixel(600, 100);  // only the plain layer there
    EXPECT_EQ(empty, (platform::Color4B{0, 0, 0, 255}));
    const platform::Color4B button = renderer_->pixel(800, 100);
    EXPECT_EQ(button.g, 200);
    const platform::Color4B lock = renderer_->pixel(104, 320);  // centre of the first item
    EXPECT_EQ(lock.r, 250);
    const platform::Color4B tile = renderer_->pixel(312, 320);  // centre of the second item
    EXPECT_EQ(tile.b, 220);
}

}  // namespace
