// Pictures decoded from a file drop their pixels and get them back from the file, the same as
// before; pictures whose pixels were made or written keep them.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "PictureFiles.h"
#include "PictureFolderFixture.h"
#include "platform/assets/AssetLocator.h"
#include "platform/assets/Texture.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"

namespace platform {
namespace {

using testsupport::LogCapture;
using testsupport::writePicture;

// Every channel varies, alpha too, so that a swapped channel or a lost alpha shows.
std::uint32_t mixed(int x, int y) {
    return std::uint32_t(x * 20) << 24 | std::uint32_t(y * 30) << 16 | std::uint32_t(200 - x * y) << 8 |
           std::uint32_t(255 - x * 10);
}

std::vector<std::uint32_t> pixelsOf(const Texture& texture) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < texture.pixelHeight(); ++y)
        for (int x = 0; x < texture.pixelWidth(); ++x) pixels.push_back(texture.pixelAt(x, y));
    return pixels;
}

using DroppedPixelsTest = testsupport::PictureFolderFixture;

// A PNG in RGBA, and a JPEG, which decodes to RGB and is converted on the way back as well.
TEST_F(DroppedPixelsTest, DroppedPixelsComeBackTheSameUntilTheNextTrim) {
    for (const char* file : {"mixed.png", "mixed.jpg"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(writePicture(folder_.file(file), 11, 7, mixed));
        Texture* texture = cache().addImage(file);
        ASSERT_NE(texture, nullptr);
        const std::vector<std::uint32_t> decoded = pixelsOf(*texture);
        const std::uint64_t version = texture->version();

        texture->dropPixels();
        EXPECT_FALSE(texture->holdsPixels());
        EXPECT_EQ(texture->size(), Size(11, 7));
        EXPECT_EQ(texture->memoryBytes(), 11u * 7u * 4u) << "the bytes the picture costs wherever it is";
        EXPECT_EQ(pixelsOf(*texture), decoded);
        EXPECT_TRUE(texture->holdsPixels());
        EXPECT_EQ(texture->version(), version) << "the same picture: no renderer uploads it again";

        cache().trimUnused();
        EXPECT_FALSE(texture->holdsPixels()) << "brought back for a reader, dropped at the next trim";
        ASSERT_NE(texture->surface(), nullptr);
        EXPECT_EQ(pixelsOf(*texture), decoded);
    }
}

TEST_F(DroppedPixelsTest, PixelsNeverDroppedOrMadeOrWrittenStay) {
    ASSERT_TRUE(writePicture(folder_.file("kept.png"), 4, 4, mixed));
    ASSERT_TRUE(writePicture(folder_.file("written.png"), 4, 4, mixed));
    Texture* kept = cache().addImage("kept.png");
    Texture* written = cache().addImage("written.png");
    RefPtr<Texture> made = Texture::createFromPixels(4, 4, nullptr, "made");
    ASSERT_TRUE(kept && written && made);

    cache().trimUnused();
    EXPECT_TRUE(kept->holdsPixels()) << "a trim drops only pixels brought back";
    made->dropPixels();
    EXPECT_TRUE(made->holdsPixels()) << "nothing to make them again from";

    const std::vector<std::uint8_t> blue(4 * 4 * 4, 0x80);
    written->dropPixels();
    written->updatePixels(blue.data());
    written->dropPixels();
    EXPECT_TRUE(written->holdsPixels()) << "the file no longer holds these pixels";
    EXPECT_EQ(written->pixelAt(3, 3), 0x80808080u);
}

// The file removed, or replaced by a picture of another size, after the drop: the reader gets a
// transparent picture of the same size and one warning naming the file, never a crash or a
// picture of the wrong size.
TEST_F(DroppedPixelsTest, APictureThatCannotBeMadeAgainReadsTransparentWithAWarning) {
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "removed");
        LogCapture log;
        cache().removeAllTextures();
        ASSERT_TRUE(writePicture(folder_.file("gone.png"), 6, 5, mixed));
        Texture* texture = cache().addImage("gone.png");
        ASSERT_NE(texture, nullptr);
        texture->dropPixels();
        std::filesystem::remove(folder_.file("gone.png"));
        if (replaced) {
            ASSERT_TRUE(writePicture(folder_.file("gone.png"), 9, 9, mixed));
        }

        EXPECT_EQ(texture->pixelAt(2, 2), 0u);
        EXPECT_EQ(texture->pixelAt(5, 4), 0u);
        ASSERT_NE(texture->surface(), nullptr);
        EXPECT_EQ(texture->surface()->w, 6);
        EXPECT_EQ(texture->surface()->h, 5);
        EXPECT_EQ(log.warningsMentioning("gone.png"), 1u);
    }
}

} // namespace
} // namespace platform
