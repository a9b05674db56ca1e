// In a window, pictures decoded from a file give their pixels up once the driver holds them; every
// reader still gets them, and render textures are drawn with the window's own copies.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "WindowTestSupport.h"
#include "platform/assets/AssetLocator.h"
#include "platform/assets/PictureFiles.h"
#include "platform/assets/TestFolder.h"
#include "platform/assets/Texture.h"
#include "platform/assets/TextureCache.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/testing/Stage.h"

namespace {

using platform::Sprite;
using platform::Texture;
using windowtest::Picture;

// Every channel varies, alpha too (a transparent band at the top), so that a channel swapped, alpha
// lost or a row flipped shows.
std::uint32_t mixed(int x, int y) {
    const std::uint32_t alpha = y < 6 ? 0 : 120 + (x * 2) % 136;
    return std::uint32_t(x * 4) << 24 | std::uint32_t(y * 5) << 16 | std::uint32_t(250 - x - y) << 8 | alpha;
}

Picture copyOf(SDL_Surface* surface) {
    return Picture(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

std::uint32_t pixelOf(const SDL_Surface* surface, int x, int y) {
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

long visiblePixels(const SDL_Surface* surface) {
    long count = 0;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) count += (pixelOf(surface, x, y) & 0xFF) != 0;
    return count;
}

// Draws, when the frame reaches it, the node into a render texture: a picture taken in the middle
// of a frame.
class PictureTaker : public platform::Node {
public:
    platform::Node* drawn = nullptr;
    platform::RenderTexture* target = nullptr;
    void draw(platform::Renderer&, const platform::AffineTransform&) override {
        if (!drawn || !target) return;
        target->begin();
        target->visitInto(drawn);
        target->end();
    }
};

class WindowPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(window_.renderer(), nullptr) << "no window: these tests run under xvfb-run (package xvfb)";
        saved_ = platform::AssetLocator::shared();
        platform::AssetLocator::shared().setSearchPaths({folder_.path()});
        platform::TextureCache::shared().removeAllTextures();
        ASSERT_TRUE(platform::testsupport::writePicture(folder_.file("mixed.png"), 64, 48, mixed));
    }
    void TearDown() override {
        platform::TextureCache::shared().removeAllTextures();
        platform::AssetLocator::shared() = saved_;
    }

    // Two sprites of the decoded picture (one turned, scaled and see-through) and one of a picture
    // made from pixels, on a 480 x 320 point scene drawn at two pixels a point.
    platform::Scene* sceneOfPictures() {
        platform::Scene* scene = platform::Scene::create();
        Sprite* plain = Sprite::create("mixed.png");
        Sprite* turned = Sprite::create("mixed.png");
        std::vector<std::uint8_t> orange(16 * 16 * 4);
        for (std::size_t i = 0; i < orange.size(); i += 4) orange[i] = 250, orange[i + 1] = 140, orange[i + 3] = 255;
        made_ = Texture::createFromPixels(16, 16, orange.data(), "made");
        Sprite* fromPixels = Sprite::createWithTexture(made_);
        plain->setPosition(100, 200);
        turned->setPosition(260, 150);
        turned->setRotation(30);
        turned->setScale(1.5f);
        turned->setOpacity(200);
        fromPixels->setPosition(400, 80);
        scene->addChild(plain);
        scene->addChild(turned);
        scene->addChild(fromPixels);
        decoded_ = plain->texture();
        return scene;
    }

    windowtest::TestWindow& window_ = windowtest::TestWindow::shared();
    platform::testing::Stage stage_;
    platform::testsupport::TestFolder folder_;
    platform::AssetLocator saved_;
    Texture* decoded_ = nullptr;
    Texture* made_ = nullptr;
};

TEST_F(WindowPicturesTest, UploadedPicturesGiveUpTheirPixelsAndEveryReaderGetsThemBack) {
    stage_.run(sceneOfPictures());
    ASSERT_TRUE(decoded_ && made_);
    const Picture before = windowtest::offscreenShot();
    EXPECT_TRUE(decoded_->holdsPixels()) << "off screen the pixels stay";

    window_.attach();
    stage_.frame();
    EXPECT_FALSE(decoded_->holdsPixels()) << "the window's driver holds them";
    EXPECT_TRUE(made_->holdsPixels()) << "nothing could make them again";

    const Picture inWindow = window_.screenshot();
    EXPECT_TRUE(windowtest::drawnAlike(inWindow.surface, before.surface));
    const Picture afterDrop = windowtest::offscreenShot();
    EXPECT_TRUE(windowtest::samePixels(afterDrop.surface, before.surface));
    EXPECT_FALSE(decoded_->holdsPixels()) << "given up again once the off-screen renderer had them";
    for (auto [x, y] : {std::pair{0, 0}, {63, 10}, {31, 47}, {7, 20}})
        EXPECT_EQ(decoded_->pixelAt(x, y), mixed(x, y)) << x << "," << y;
}

TEST_F(WindowPicturesTest, APictureWrittenAfterTheDropIsUploadedAgain) {
    stage_.run(sceneOfPictures());
    window_.attach();
    stage_.frame();
    ASSERT_FALSE(decoded_->holdsPixels());
    const std::uint64_t version = decoded_->version();

    std::vector<std::uint8_t> blue(64 * 48 * 4);
    for (std::size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
    decoded_->updatePixels(blue.data());
    stage_.frame();
    EXPECT_GT(decoded_->version(), version);
    EXPECT_TRUE(decoded_->holdsPixels()) << "written pixels are nobody's file";
    const Picture frame = window_.screenshot();
    ASSERT_NE(frame.surface, nullptr);
    // The plain sprite's centre: (100, 200) points, two pixels a point, rows from the top.
    EXPECT_EQ(pixelOf(frame.surface, 200, 640 - 400), 0x0000FFFFu);
}

// Two nodes drawn one after the other add up, in the window and in software alike. The window's way
// decodes nothing again (the file is gone by then) and leaves the frames it shows alone.
TEST_F(WindowPicturesTest, ARenderTextureDrawnThroughTheWindowMatchesTheSoftwareOne) {
    platform::Scene* scene = sceneOfPictures();
    stage_.run(scene);
    window_.attach();
    stage_.frame();
    ASSERT_FALSE(decoded_->holdsPixels());
    const Picture frameBefore = window_.screenshot();
    Sprite* extra = Sprite::create("mixed.png");
    extra->setPosition(420, 260);
    extra->retain();
    const auto drawn = [&] {
        auto* target = platform::RenderTexture::create(480, 320);
        target->beginWithClear(0.1f, 0.2f, 0.3f, 0.5f);
        target->visitInto(scene);
        target->visitInto(extra);
        target->end();
        return copyOf(target->sprite()->texture()->surface());
    };
    stage_.director().setRenderer(nullptr);
    const Picture inSoftware = drawn();
    window_.attach();
    ASSERT_FALSE(decoded_->holdsPixels());

    std::filesystem::remove(folder_.file("mixed.png"));
    platform::testsupport::LogCapture log;
    const Picture inWindow = drawn();
    extra->release();
    EXPECT_TRUE(log.warnings().empty()) << log.warnings().front();
    ASSERT_NE(inSoftware.surface, nullptr);
    EXPECT_GT(visiblePixels(inSoftware.surface), 480L * 320L / 2) << "the clear colour and the sprites";
    EXPECT_TRUE(windowtest::drawnAlike(inWindow.surface, inSoftware.surface));
    // The extra sprite's centre (420, 260) points: the picture is one pixel a point, rows from the top.
    EXPECT_NE(pixelOf(inWindow.surface, 420, 320 - 260), pixelOf(inWindow.surface, 5, 5)) << "the second node is there";
    const Picture frameAfter = window_.screenshot();
    EXPECT_TRUE(windowtest::samePixels(frameAfter.surface, frameBefore.surface));
}

// The frame goes on where it was: same target, view, batch and canvases.
TEST_F(WindowPicturesTest, APictureTakenInTheMiddleOfAFrameLeavesTheFrameAsItWas) {
    platform::Scene* scene = sceneOfPictures();
    auto* taker = new PictureTaker();
    taker->autorelease();
    scene->addChild(taker);
    Sprite* after = Sprite::create("mixed.png");
    after->setPosition(300, 260);
    scene->addChild(after);
    stage_.run(scene);
    window_.attach();
    stage_.frame();
    const Picture untouched = window_.screenshot();

    auto* target = platform::RenderTexture::create(64, 64);
    target->retain();
    Sprite* drawn = Sprite::create("mixed.png");
    drawn->setPosition(32, 32);
    drawn->retain();
    taker->target = target;
    taker->drawn = drawn;
    const Picture withPicture = window_.screenshot();
    taker->target = nullptr;
    EXPECT_TRUE(windowtest::samePixels(withPicture.surface, untouched.surface));
    ASSERT_NE(target->sprite(), nullptr);
    // Row 40 from the top is the picture's row 32; drawn over a transparent picture, alpha is the sprite's.
    EXPECT_EQ(target->sprite()->texture()->pixelAt(32, 40) & 0xFF, mixed(32, 32) & 0xFF) << "the picture holds the sprite";
    target->release();
    drawn->release();
}

} // namespace
