// Pictures decoded ahead reach the renderer while the scene before is shown: each frame the director
// draws hands over about Director::kUploadAheadBytesPerFrame of them, at least one, so the scene that
// asks for them finds them cached and uploaded. Frames not drawn (headless) hand over nothing, and a
// failed decode is left to warn when asked for.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../assets/PictureFiles.h"
#include "../assets/PictureFolderFixture.h"
#include "platform/assets/AssetLocator.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/director/Director.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

using testsupport::LogCapture;
using testsupport::writeSolidPicture;

// 1024 x 1024 RGBA: 4 MiB, over one frame's share on its own.
constexpr int kLargeSide = 1024;
static_assert(std::size_t(kLargeSide) * kLargeSide * 4 > Director::kUploadAheadBytesPerFrame);

class UploadAheadTest : public testsupport::PictureFolderFixture {
protected:
    void SetUp() override {
        PictureFolderFixture::SetUp();
        cache().setDecodeThreads(2);
        renderer_ = OffscreenRenderer::create(64, 64);
        ASSERT_TRUE(renderer_);
        Director& director = Director::shared();
        director.reset();
        director.setRenderer(renderer_.get());
        director.runWithScene(Scene::create());
        director.mainLoop(1.0f / 60);
    }
    void TearDown() override {
        Director::shared().reset();
        PictureFolderFixture::TearDown();
        renderer_.reset();
    }
    void frame() { Director::shared().mainLoop(1.0f / 60); }

    std::unique_ptr<OffscreenRenderer> renderer_;
};

TEST_F(UploadAheadTest, DrawnFramesHandThePicturesToTheRendererAShareAtATime) {
    const std::vector<std::string> large = {"large1.png", "large2.png"};
    for (const std::string& file : large)
        ASSERT_TRUE(writeSolidPicture(folder_.file(file), kLargeSide, kLargeSide, 0x336699FF));
    std::vector<std::string> small;
    for (int i = 0; i < 4; ++i) {
        small.push_back("small" + std::to_string(i) + ".png");
        ASSERT_TRUE(writeSolidPicture(folder_.file(small.back()), 16, 16, 0xFF0000FF));
    }
    std::vector<std::string> all = large;
    all.insert(all.end(), small.begin(), small.end());
    cache().decodeAhead(all);
    cache().waitForDecodesAhead();
    const std::size_t uploadedBefore = renderer_->uploadedTextureCount();

    frame();
    const std::size_t handedFirst = cache().textureCount();
    EXPECT_GE(handedFirst, 1u);
    EXPECT_LT(handedFirst, all.size()) << "more than one frame's share at once";
    EXPECT_EQ(renderer_->uploadedTextureCount() - uploadedBefore, handedFirst);
    for (int i = 0; i < 8; ++i) frame();
    EXPECT_EQ(cache().textureCount(), all.size());
    EXPECT_EQ(cache().decodesAheadPending(), 0u);
    EXPECT_EQ(renderer_->uploadedTextureCount() - uploadedBefore, all.size());

    // The scene that asks for them gets those already uploaded.
    const std::size_t uploads = renderer_->uploadedTextureCount();
    for (const std::string& file : all) EXPECT_EQ(cache().addImage(file), cache().textureForKey(file)) << file;
    EXPECT_EQ(renderer_->uploadedTextureCount(), uploads);
}

TEST_F(UploadAheadTest, FramesNotDrawnHandNothingAndFailuresWaitForTheirAsk) {
    ASSERT_TRUE(writeSolidPicture(folder_.file("fine.png"), 8, 8, 0xFFFFFFFF));
    folder_.write("broken.png", "not a picture");
    LogCapture log;
    cache().decodeAhead({"fine.png", "broken.png"});
    cache().waitForDecodesAhead();

    Director::shared().setDrawsEveryFrame(false);
    frame();
    EXPECT_EQ(cache().textureCount(), 0u);
    EXPECT_EQ(cache().decodesAheadPending(), 2u);

    Director::shared().setDrawsEveryFrame(true);
    frame();
    frame();
    EXPECT_NE(cache().textureForKey("fine.png"), nullptr);
    EXPECT_TRUE(cache().isDecodingAhead("broken.png"));
    EXPECT_TRUE(log.warnings().empty());
    EXPECT_EQ(cache().addImage("broken.png"), nullptr);
    EXPECT_EQ(log.warningsMentioning("broken.png"), 1u);
}

} // namespace
} // namespace platform
