// Pictures decoded ahead on the texture cache's workers: the ask that takes a decode's result, a
// failed decode (warned when asked for, as without workers), a file asked for twice, names left to
// the ask, the unused budget, and decodes dropped or in flight when the cache is emptied or its
// workers stopped.

#include "platform/assets/TextureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PictureFiles.h"
#include "PictureFolderFixture.h"
#include "platform/assets/AssetLocator.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"

namespace platform {
namespace {

using testsupport::hugePngHeader;
using testsupport::LogCapture;
using testsupport::TestFolder;
using testsupport::writePicture;
using testsupport::writeSolidPicture;

constexpr int kWorkers = 2;

std::uint32_t pattern(int x, int y) { return std::uint32_t(x * 20) << 24 | std::uint32_t(y * 30) << 16 | 0x7Fu << 8 | 0xFF; }

class DecodeAheadTest : public testsupport::PictureFolderFixture {
protected:
    void SetUp() override {
        PictureFolderFixture::SetUp();
        cache().setDecodeThreads(kWorkers);
    }
};

TEST_F(DecodeAheadTest, TheAskTakesThePixelsDecodedAhead) {
    ASSERT_TRUE(writePicture(folder_.file("ahead.png"), 12, 7, pattern));
    cache().decodeAhead({"ahead.png"});
    EXPECT_TRUE(cache().isDecodingAhead("ahead.png"));
    cache().waitForDecodesAhead();
    // Gone from the disk: only the decode ahead can give the picture now.
    std::filesystem::remove(folder_.file("ahead.png"));

    Texture* texture = cache().addImage("ahead.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name(), "ahead.png");
    EXPECT_EQ(texture->size(), Size(12, 7));
    for (auto [x, y] : {std::pair{0, 0}, {11, 0}, {0, 6}, {11, 6}, {5, 3}})
        EXPECT_EQ(texture->pixelAt(x, y), pattern(x, y)) << x << "," << y;
    EXPECT_FALSE(cache().isDecodingAhead("ahead.png"));
    EXPECT_EQ(cache().addImage("ahead.png"), texture);
    EXPECT_EQ(cache().textureCount(), 1u);
}

// Asked for at once, before or while the one worker decodes: a picture not started yet is decoded by
// the ask, one under way is waited for. Either way the picture is whole.
TEST_F(DecodeAheadTest, AnAskBeforeTheDecodeHasFinishedGetsTheWholePicture) {
    cache().setDecodeThreads(1);
    const std::vector<std::string> files = {"first.png", "second.png", "third.png"};
    for (const std::string& file : files) ASSERT_TRUE(writePicture(folder_.file(file), 600, 400, pattern));
    for (const std::vector<std::string>& order : {files, std::vector<std::string>(files.rbegin(), files.rend())}) {
        cache().removeAllTextures();
        AutoreleasePool::shared().drain();
        cache().decodeAhead(files);
        for (const std::string& file : order) {
            Texture* texture = cache().addImage(file);
            ASSERT_NE(texture, nullptr) << file;
            EXPECT_EQ(texture->size(), Size(600, 400)) << file;
            EXPECT_EQ(texture->pixelAt(11, 7), pattern(11, 7)) << file;
            EXPECT_EQ(texture->pixelAt(599, 399), pattern(599, 399)) << file;
        }
        EXPECT_EQ(cache().decodesAheadPending(), 0u);
    }
}

struct BrokenFile {
    const char* name;
    std::function<std::string(TestFolder&)> contents;
};

// The first half of a 230 x 120 PNG: its header whole, its pixels cut short.
std::string halfAPicture(TestFolder& folder) {
    EXPECT_TRUE(writeSolidPicture(folder.file("whole.png"), 230, 120, 0x123456FF));
    std::ifstream in(folder.file("whole.png"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.substr(0, bytes.size() / 2);
}

TEST_F(DecodeAheadTest, AFailedDecodeWarnsOnceWhenAskedForAsWithoutWorkers) {
    const BrokenFile broken[] = {
        {"garbage.png", [](TestFolder&) { return std::string("this is not a picture at all"); }},
        {"truncated.png", [](TestFolder&) { return std::string("\x89PNG\r\n\x1a\n\0\0", 10); }},
        {"huge header.png", [](TestFolder&) { return hugePngHeader(); }},
        {"cut in half.png", &halfAPicture},
    };
    for (const BrokenFile& file : broken) {
        folder_.write(file.name, file.contents(folder_));
        // Without workers: what a decode on asking warns and shows.
        cache().setDecodeThreads(0);
        std::vector<std::string> expected;
        Size expectedShown;
        {
            LogCapture log;
            expectedShown = cache().addImageOrPlaceholder(file.name)->size();
            expected = log.warnings();
        }
        ASSERT_EQ(expected.size(), 1u) << file.name;

        cache().setDecodeThreads(kWorkers);
        LogCapture log;
        cache().decodeAhead({file.name});
        cache().waitForDecodesAhead();
        EXPECT_TRUE(cache().isDecodingAhead(file.name)) << file.name;
        EXPECT_TRUE(log.warnings().empty()) << file.name << ": warned before it was asked for";
        Texture* shown = cache().addImageOrPlaceholder(file.name);
        ASSERT_NE(shown, nullptr) << file.name;
        EXPECT_TRUE(TextureCache::isPlaceholder(shown)) << file.name;
        EXPECT_EQ(shown->size(), expectedShown) << file.name;
        EXPECT_EQ(cache().addImage(file.name), nullptr) << file.name;
        EXPECT_EQ(log.warnings(), expected) << file.name;
    }
}

TEST_F(DecodeAheadTest, AFileAskedForTwiceIsDecodedOnce) {
    ASSERT_TRUE(writeSolidPicture(folder_.file("twice.png"), 4, 4, 0x00FF00FF));
    ASSERT_TRUE(writeSolidPicture(folder_.file("cached.png"), 4, 4, 0x0000FFFF));
    Texture* cached = cache().addImage("cached.png");

    cache().decodeAhead({"twice.png", "twice.png", "cached.png"});
    cache().decodeAhead({"twice.png"});
    EXPECT_EQ(cache().decodesAheadPending(), 1u);
    EXPECT_FALSE(cache().isDecodingAhead("cached.png"));
    EXPECT_EQ(cache().addImage("cached.png"), cached);
    Texture* twice = cache().addImage("twice.png");
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(cache().addImage("twice.png"), twice);
    EXPECT_EQ(cache().decodesAheadPending(), 0u);
}

// Names the locator refuses or cannot find are not decoded ahead, and say nothing until asked for;
// then they warn as they do without workers.
TEST_F(DecodeAheadTest, NamesRefusedOrMissingAreLeftToTheAsk) {
    for (const std::string name : {"missing.png", "../outside.png", "/etc/passwd"}) {
        cache().setDecodeThreads(0);
        std::vector<std::string> expected;
        {
            LogCapture log;
            EXPECT_EQ(cache().addImage(name), nullptr) << name;
            expected = log.warnings();
        }
        ASSERT_FALSE(expected.empty()) << name;

        cache().setDecodeThreads(kWorkers);
        LogCapture log;
        cache().decodeAhead({name, ""});
        EXPECT_EQ(cache().decodesAheadPending(), 0u) << name;
        EXPECT_TRUE(log.warnings().empty()) << name << ": warned before it was asked for";
        EXPECT_EQ(cache().addImage(name), nullptr) << name;
        EXPECT_EQ(log.warnings(), expected) << name;
    }
}

TEST_F(DecodeAheadTest, WithoutWorkersNothingIsDecodedAhead) {
    ASSERT_TRUE(writeSolidPicture(folder_.file("now.png"), 4, 4, 0xFFFFFFFF));
    cache().setDecodeThreads(0);
    cache().decodeAhead({"now.png"});
    EXPECT_FALSE(cache().isDecodingAhead("now.png"));
    EXPECT_NE(cache().addImage("now.png"), nullptr);
}

// Finished decodes not asked for are unused pictures: a trim counts them in the budget, after the
// pictures of scenes left, which go first.
TEST_F(DecodeAheadTest, FinishedDecodesCountInTheUnusedBudgetAndGoLast) {
    for (const char* file : {"left1.png", "left2.png", "next1.png", "next2.png"})
        ASSERT_TRUE(writeSolidPicture(folder_.file(file), 4, 4, 0xFFFFFFFF));  // 64 bytes each
    cache().setUnusedBytesKept(128);
    {
        std::vector<RefPtr<Texture>> held = {cache().addImage("left1.png"), cache().addImage("left2.png")};
        AutoreleasePool::shared().drain();
        cache().trimUnused();
    }
    cache().decodeAhead({"next1.png", "next2.png"});
    cache().waitForDecodesAhead();

    cache().trimUnused();
    EXPECT_EQ(cache().textureCount(), 0u) << "the pictures of the scene left went first";
    EXPECT_EQ(cache().decodesAheadPending(), 2u);
    cache().setUnusedBytesKept(64);
    cache().trimUnused();
    EXPECT_EQ(cache().decodesAheadPending(), 1u);
    cache().setUnusedBytesKept(0);
    cache().trimUnused();
    EXPECT_EQ(cache().decodesAheadPending(), 0u);
    EXPECT_NE(cache().addImage("next1.png"), nullptr) << "decoded when asked for";
}

TEST_F(DecodeAheadTest, RemovingAPictureDropsItsDecodeAhead) {
    ASSERT_TRUE(writeSolidPicture(folder_.file("changed.png"), 4, 4, 0xFF0000FF));
    ASSERT_TRUE(writeSolidPicture(folder_.file("other.png"), 4, 4, 0xFF0000FF));
    cache().decodeAhead({"changed.png", "other.png"});
    cache().waitForDecodesAhead();
    ASSERT_TRUE(writeSolidPicture(folder_.file("changed.png"), 4, 4, 0x0000FFFF));

    cache().removeTextureForKey("changed.png");
    EXPECT_FALSE(cache().isDecodingAhead("changed.png"));
    EXPECT_TRUE(cache().isDecodingAhead("other.png"));
    Texture* reread = cache().addImage("changed.png");
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->pixelAt(1, 1), 0x0000FFFFu) << "the file as it is now";
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().decodesAheadPending(), 0u);
}

// Emptying the cache or stopping the workers while decodes are queued and under way: nothing is
// left pending, nothing leaks, and pictures are decoded as before afterwards.
TEST_F(DecodeAheadTest, DecodesInFlightAreDroppedWhenTheCacheIsEmptiedOrItsWorkersStop) {
    std::vector<std::string> files;
    for (int i = 0; i < 12; ++i) {
        files.push_back("busy" + std::to_string(i) + ".png");
        ASSERT_TRUE(writePicture(folder_.file(files.back()), 700, 500, pattern));
    }
    cache().decodeAhead(files);
    cache().removeAllTextures();
    EXPECT_EQ(cache().decodesAheadPending(), 0u);

    cache().decodeAhead(files);
    cache().setDecodeThreads(kWorkers + 1);  // the old workers stop with their decodes under way
    EXPECT_EQ(cache().decodesAheadPending(), 0u);

    cache().decodeAhead(files);
    cache().setDecodeThreads(0);
    EXPECT_EQ(cache().decodesAheadPending(), 0u);
    Texture* texture = cache().addImage(files.back());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixelAt(699, 499), pattern(699, 499));
}

} // namespace
} // namespace platform
