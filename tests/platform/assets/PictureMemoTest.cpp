/*
 * Checks that PictureMemo hands back pixels already decoded when a file's bytes are unchanged, and
 * that it otherwise stays out of the way. The tests go through the texture cache and never ask the
 * memo for a picture directly; the reuse count tells whether an answer came from the memo or from
 * a new decode. The memo is switched on after the base fixture's setup and off before its
 * teardown, and the exact counts rely on each test starting with nothing kept and no reuses.
 */
#include "platform/assets/PictureMemo.h"

#include <gtest/gtest.h>

#include "PictureFiles.h"
#include "PictureFolderFixture.h"
#include "platform/assets/TextureCache.h"

namespace platform {
namespace {

using testsupport::writePicture;
using testsupport::writeSolidPicture;

// Odd columns are red and even ones blue, so pixels shifted by one column would show.
std::uint32_t stripes(int x, int) { return x % 2 ? 0xFF0000FFu : 0x0000FFFFu; }
// Neighbouring indexes differ by one step of blue: shade(0) is 0x102030FF and shade(3) is
// 0x102033FF. That is enough to tell when one picture's pixels are returned for another, as PNG
// keeps colours exactly.
std::uint32_t shade(std::size_t i) { return 0x102030FFu + std::uint32_t(i) * 0x100u; }

// Each test asks the cache for pictures, empties it and asks again: the second answer comes from
// the memo or from decoding, and must be the same picture either way.
class PictureMemoTest : public testsupport::PictureFolderFixture {
protected:
    void SetUp() override {
        PictureFolderFixture::SetUp();
        PictureMemo::setEnabled(true);
    }
    void TearDown() override {
        PictureMemo::setEnabled(false);
        PictureFolderFixture::TearDown();
    }
    // The texture of a fresh cache's first ask.
    Texture* askAfresh(const std::string& name) {
        // Without this the cache would return the texture it still holds, and the memo would play
        // no part in the answer.
        cache().removeAllTextures();
        return cache().addImage(name);
    }
};

TEST_F(PictureMemoTest, TheSameBytesAreDecodedOnceAndGiveTheSamePixels) {
    ASSERT_TRUE(writePicture(folder_.file("stripes.png"), 9, 4, stripes));
    ASSERT_NE(askAfresh("stripes.png"), nullptr);
    EXPECT_EQ(PictureMemo::reuses(), 0u);

    Texture* again = askAfresh("stripes.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(PictureMemo::reuses(), 1u);
    EXPECT_EQ(again->size(), Size(9, 4));
    for (int x = 0; x < 9; ++x) EXPECT_EQ(again->pixelAt(x, 2), stripes(x, 2)) << x;
}

TEST_F(PictureMemoTest, AFileWhoseBytesChangedIsDecodedAnew) {
    ASSERT_TRUE(writeSolidPicture(folder_.file("tile.png"), 6, 6, 0x112233FF));
    ASSERT_NE(askAfresh("tile.png"), nullptr);
    // Same size, same name: only the bytes differ.
    ASSERT_TRUE(writeSolidPicture(folder_.file("tile.png"), 6, 6, 0xAABBCCFF));

    Texture* changed = askAfresh("tile.png");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->pixelAt(3, 3), 0xAABBCCFFu);
    // Still zero after two asks, so the old pixels were not matched by name or size. The third
    // ask, below, finds the new bytes and makes it one.
    EXPECT_EQ(PictureMemo::reuses(), 0u);
    ASSERT_NE(askAfresh("tile.png"), nullptr);
    EXPECT_EQ(PictureMemo::reuses(), 1u) << "the new bytes are kept in place of the old";
}

TEST_F(PictureMemoTest, AFailedDecodeIsNotKeptAndStillShowsAsAFailure) {
    testsupport::LogCapture log;
    folder_.write("broken.png", "not a picture");
    ASSERT_TRUE(TextureCache::isPlaceholder(cache().addImageOrPlaceholder("broken.png")));
    cache().removeAllTextures();
    ASSERT_TRUE(TextureCache::isPlaceholder(cache().addImageOrPlaceholder("broken.png")));
    // The second ask failed by decoding again; a remembered failure would have counted as a reuse.
    EXPECT_EQ(PictureMemo::reuses(), 0u);

    ASSERT_TRUE(writeSolidPicture(folder_.file("broken.png"), 3, 5, 0x445566FF));
    Texture* mended = askAfresh("broken.png");
    ASSERT_NE(mended, nullptr);
    EXPECT_EQ(mended->size(), Size(3, 5));
}

TEST_F(PictureMemoTest, PicturesDecodedAheadByWorkersAreKeptToo) {
    cache().setDecodeThreads(3);
    const std::vector<std::string> names = {"a.png", "b.png", "c.png", "d.png"};
    for (std::size_t i = 0; i < names.size(); ++i)
        ASSERT_TRUE(writeSolidPicture(folder_.file(names[i]), 40, 30, shade(i)));
    // Nothing waits for the workers here, so an ask may take a worker's result or decode a picture
    // not yet started. The memo has to keep the pixels on both routes.
    cache().decodeAhead(names);
    for (const std::string& name : names) ASSERT_NE(cache().addImage(name), nullptr);

    cache().removeAllTextures();
    cache().decodeAhead(names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        Texture* texture = cache().addImage(names[i]);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->pixelAt(20, 15), shade(i)) << names[i];
    }
    // Exactly four, one for each picture of the second round: a picture both decoded ahead and
    // asked for must not count twice.
    EXPECT_EQ(PictureMemo::reuses(), names.size());
}

TEST_F(PictureMemoTest, TurnedOffItKeepsNothingAndLetsGoWhatItKept) {
    ASSERT_TRUE(writeSolidPicture(folder_.file("once.png"), 4, 4, 0x778899FF));
    ASSERT_NE(askAfresh("once.png"), nullptr);
    PictureMemo::setEnabled(false);
    EXPECT_FALSE(PictureMemo::enabled());
    // Two asks are needed while it is off: the first shows that the earlier picture is not used,
    // the second that the first left nothing behind.
    ASSERT_NE(askAfresh("once.png"), nullptr);
    ASSERT_NE(askAfresh("once.png"), nullptr);
    EXPECT_EQ(PictureMemo::reuses(), 0u);

    PictureMemo::setEnabled(true);
    ASSERT_NE(askAfresh("once.png"), nullptr);
    EXPECT_EQ(PictureMemo::reuses(), 0u) << "nothing was kept from before it was turned off";
}

} // namespace
} // namespace platform
