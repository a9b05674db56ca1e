/*
 * Checks the texture cache on pictures written to a temporary folder, and then the Texture class
 * by itself. The cache tests follow a picture from decoding through lookup by name to its removal,
 * or to the placeholder shown when it can't be loaded. Pixels are compared as 32-bit numbers with
 * red in the top byte and alpha in the lowest. Tests that expect an unused texture to be dropped
 * drain the autorelease pool first, since a reference waiting there would still count as a use.
 */
#include "platform/assets/TextureCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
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

// Red grows to the right, green downwards; alpha is 255 except a transparent top-left pixel.
std::uint32_t gradient(int x, int y) {
    // The transparent pixel keeps its blue of 0x40, so gradient(0, 0) is 0x00004000 and a decoder
    // that multiplied colour by alpha would be caught.
    std::uint32_t alpha = (x == 0 && y == 0) ? 0 : 255;
    // Both coordinates must stay below 16, or the product no longer fits its byte. As an example,
    // (5, 3) gives 80 and 48, so 0x503040FF.
    return std::uint32_t(x * 16) << 24 | std::uint32_t(y * 16) << 16 | 0x40u << 8 | alpha;
}

using TextureCacheTest = testsupport::PictureFolderFixture;

TEST_F(TextureCacheTest, DecodesAPngWithItsSizeAndPixels) {
    ASSERT_TRUE(writePicture(folder_.file("Egg_1_2.png"), 12, 7, gradient));

    Texture* texture = cache().addImage("Egg_1_2.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixelWidth(), 12);
    EXPECT_EQ(texture->pixelHeight(), 7);
    EXPECT_EQ(texture->size(), Size(12, 7));
    EXPECT_EQ(texture->name(), "Egg_1_2.png");
    EXPECT_EQ(texture->memoryBytes(), 12u * 7u * 4u);
    // The four corners of a picture that is not square reveal flipped rows or swapped axes; the
    // fifth point lies inside.
    for (auto [x, y] : {std::pair{0, 0}, {11, 0}, {0, 6}, {11, 6}, {5, 3}})
        EXPECT_EQ(texture->pixelAt(x, y), gradient(x, y)) << x << "," << y;
    // Columns end at 11; a position outside the picture reads as 0 instead of failing.
    EXPECT_EQ(texture->pixelAt(12, 0), 0u);
}

TEST_F(TextureCacheTest, DecodesAJpegToRgba) {
    ASSERT_TRUE(writeSolidPicture(folder_.file("photo.jpg"), 16, 8, 0x2080E0FF));

    Texture* texture = cache().addImage("photo.jpg");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->size(), Size(16, 8));
    std::uint32_t pixel = texture->pixelAt(8, 4);
    // JPEG is lossy, so the colours may be off by up to 6. The format has no alpha, which is why
    // that byte must be exactly 255.
    EXPECT_NEAR(int(pixel >> 24), 0x20, 6);
    EXPECT_NEAR(int(pixel >> 16 & 0xFF), 0x80, 6);
    EXPECT_NEAR(int(pixel >> 8 & 0xFF), 0xE0, 6);
    EXPECT_EQ(pixel & 0xFF, 0xFFu);
}

TEST_F(TextureCacheTest, CachesByNameUntilRemoved) {
    ASSERT_TRUE(writeSolidPicture(folder_.file("a.png"), 4, 4, 0xFF0000FF));

    Texture* first = cache().addImage("a.png");
    EXPECT_EQ(cache().addImage("a.png"), first);
    EXPECT_EQ(cache().textureForKey("a.png"), first);
    // Copied now, because the texture may be gone after the removal and the drain. Versions are
    // compared later instead of pointers, since a new texture could be given the old address.
    std::uint64_t firstVersion = first->version();
    cache().removeTextureForKey("a.png");
    AutoreleasePool::shared().drain();
    EXPECT_EQ(cache().textureForKey("a.png"), nullptr);

    Texture* again = cache().addImage("a.png");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->version(), firstVersion);
}

struct BadPictureCase {
    // Used in both the test's name and the file's name, so it must suit both.
    const char* label;
    std::string contents;  // empty: no file at all, unless a picture of `cutSize` is written and cut in half
    Size placeholder;      // the size of what a sprite shows instead
    // A width above 0 selects the picture cut in half, and contents is then ignored.
    Size cutSize = {};
};

class BadPictureTest : public TextureCacheTest, public ::testing::WithParamInterface<BadPictureCase> {};

// The first half of the bytes of a PNG of that size: its header is whole, its pixels cut short.
std::string halfAPicture(TestFolder& folder, Size size) {
    const std::string whole = folder.file("whole.png");
    // ASSERT_TRUE can't be used here, as it returns without a value and this function has to
    // return a string.
    EXPECT_TRUE(writeSolidPicture(whole, static_cast<int>(size.width), static_cast<int>(size.height), 0x123456FF));
    std::ifstream in(whole, std::ios::binary);
    // The extra parentheses keep this from being parsed as the declaration of a function.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.substr(0, bytes.size() / 2);
}

TEST_P(BadPictureTest, GivesNothingAndOneWarningNamingTheFile) {
    const BadPictureCase& bad = GetParam();
    const std::string name = std::string("bad ") + bad.label + ".png";
    if (bad.cutSize.width > 0) folder_.write(name, halfAPicture(folder_, bad.cutSize));
    else if (!bad.contents.empty()) folder_.write(name, bad.contents);
    LogCapture log;

    EXPECT_EQ(cache().addImage(name), nullptr);
    // The second request has to fail as well without adding a warning: the count below allows one
    // for both of these and the placeholder request together.
    EXPECT_EQ(cache().addImage(name), nullptr);
    // A failed picture leaves no entry behind, so it does not count as a texture.
    EXPECT_EQ(cache().textureCount(), 0u);
    Texture* shown = cache().addImageOrPlaceholder(name);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->size(), bad.placeholder);
    EXPECT_EQ(shown, cache().placeholder(bad.placeholder));  // one placeholder for each size
    EXPECT_TRUE(TextureCache::isPlaceholder(shown));
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find(name), std::string::npos) << log.warnings()[0];
}

// The side of the square placeholder expected where the picture's own size is not used.
constexpr float kSide = TextureCache::kPlaceholderSide;

// CutInHalf still has a whole header, so its placeholder keeps 230 by 120 and the layout around
// the sprite holds; the others fall back to the standard square. TruncatedPng states its length
// because the literal contains zero bytes, which would otherwise end the string early.
INSTANTIATE_TEST_SUITE_P(Table, BadPictureTest,
                         ::testing::Values(BadPictureCase{"Missing", "", {kSide, kSide}},
                                           BadPictureCase{"Garbage", "this is not a picture at all", {kSide, kSide}},
                                           BadPictureCase{"TruncatedPng", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
                                                          {kSide, kSide}},
                                           BadPictureCase{"HugeHeader", hugePngHeader(), {kSide, kSide}},
                                           BadPictureCase{"CutInHalf", "", {230, 120}, {230, 120}}),
                         [](const auto& info) { return std::string(info.param.label); });

// Placeholders are visible (magenta squares in a dark frame) and bounded in memory, whatever is asked.
TEST_F(TextureCacheTest, PlaceholdersAreVisibleAndBounded) {
    struct Case {
        Size asked;
        Size made;
    };
    // A side of 0.4 is raised to 1, and a negative, NaN or 1e30 side also becomes 1. A 4096 square
    // is replaced by the standard square rather than trimmed, while 2048 by 2048 is still allowed.
    const Case cases[] = {
        {{40, 20}, {40, 20}},          {{0.4f, 3}, {1, 3}},        {{-5, 1e30f}, {1, 1}},
        {{NAN, 8}, {1, 8}},            {{4096, 4096}, {kSide, kSide}}, {{2048, 2048}, {2048, 2048}},
    };
    for (const Case& c : cases) {
        Texture* texture = cache().placeholder(c.asked);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->size(), c.made) << c.asked.width << " x " << c.asked.height;
    }
    Texture* texture = cache().placeholder({40, 20});
    // The real picture has the size and the magenta of the placeholder above, so telling them
    // apart by looks would fail.
    ASSERT_TRUE(writeSolidPicture(folder_.file("real.png"), 40, 20, 0xFF00FFFF));
    EXPECT_FALSE(TextureCache::isPlaceholder(cache().addImage("real.png")));
    EXPECT_EQ(texture->pixelAt(0, 0), 0x202020FFu);   // the frame
    EXPECT_EQ(texture->pixelAt(3, 3), 0xFF00FFFFu);   // a magenta square
    EXPECT_EQ(texture->pixelAt(10, 3), 0xFFFFFFFFu);  // the white one beside it
}

TEST_F(TextureCacheTest, RefusesPicturesWiderThanTheLimit) {
    // The two pictures sit on either side of the limit, which is itself allowed. A height of 1
    // keeps them small in memory.
    ASSERT_TRUE(writeSolidPicture(folder_.file("wide.png"), Texture::kMaxSide + 1, 1, 0xFFFFFFFF));
    ASSERT_TRUE(writeSolidPicture(folder_.file("widest allowed.png"), Texture::kMaxSide, 1, 0xFFFFFFFF));
    LogCapture log;

    EXPECT_EQ(cache().addImage("wide.png"), nullptr);
    EXPECT_EQ(log.warningsMentioning("wide.png"), 1u);
    EXPECT_NE(cache().addImage("widest allowed.png"), nullptr);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesRetainedElsewhere) {
    ASSERT_TRUE(writeSolidPicture(folder_.file("kept.png"), 2, 2, 0xFFFFFFFF));
    ASSERT_TRUE(writeSolidPicture(folder_.file("dropped.png"), 2, 2, 0xFFFFFFFF));
    RefPtr<Texture> holder = cache().addImage("kept.png");
    cache().addImage("dropped.png");
    // Without the drain, dropped.png could still be held by the pool and would survive the
    // removal.
    AutoreleasePool::shared().drain();

    cache().removeUnusedTextures();
    EXPECT_EQ(cache().textureForKey("kept.png"), holder.get());
    EXPECT_EQ(cache().textureForKey("dropped.png"), nullptr);

    // With the last outside reference gone, the same call now empties the cache.
    holder.reset();
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().textureCount(), 0u);
}

// Scenes as sets of pictures held: the hub, a game, the hub again, another game. Each picture is 64
// bytes and the budget keeps two unused ones: the pictures unused longest go first.
TEST_F(TextureCacheTest, TrimKeepsTheUnusedPicturesUsedLastWithinTheBudget) {
    for (const char* file : {"hub1.png", "hub2.png", "game1.png", "game2.png", "next1.png", "next2.png"})
        ASSERT_TRUE(writeSolidPicture(folder_.file(file), 4, 4, 0xFFFFFFFF));
    // A 4 by 4 picture takes 4 * 4 * 4 = 64 bytes, so 128 leaves room for two.
    cache().setUnusedBytesKept(128);
    std::vector<RefPtr<Texture>> held;
    // The order matters: the old scene is let go, the new pictures are fetched while the old ones
    // are still cached, the pool is drained so that just held has a claim on them, and then the
    // trim runs.
    const auto scene = [&](std::initializer_list<const char*> files) {
        held.clear();
        for (const char* file : files) held.emplace_back(cache().addImage(file));
        AutoreleasePool::shared().drain();
        cache().trimUnused();
    };
    const auto cached = [&](const char* file) { return cache().textureForKey(file) != nullptr; };

    scene({"hub1.png", "hub2.png"});
    scene({"game1.png", "game2.png"});
    EXPECT_TRUE(cached("hub1.png") && cached("hub2.png")) << "within the budget";
    scene({"hub1.png", "hub2.png"});
    EXPECT_TRUE(cached("game1.png") && cached("game2.png")) << "the game just left stays";
    // Now four pictures are unused, 256 bytes against 128 kept. The hub was left last, so both
    // game pictures have to go.
    scene({"next1.png", "next2.png"});
    EXPECT_TRUE(cached("hub1.png") && cached("hub2.png")) << "the hub was used last";
    EXPECT_FALSE(cached("game1.png") || cached("game2.png")) << "the older game went";
    // Two pictures held by the scene and two unused ones within the budget.
    EXPECT_EQ(cache().textureCount(), 4u);

    cache().setUnusedBytesKept(0);
    cache().trimUnused();
    EXPECT_EQ(cache().textureCount(), 2u) << "only the pictures held stay";
}

TEST_F(TextureCacheTest, WithoutABudgetTrimKeepsEveryPicture) {
    ASSERT_TRUE(writeSolidPicture(folder_.file("left.png"), 4, 4, 0xFFFFFFFF));
    cache().addImage("left.png");
    AutoreleasePool::shared().drain();
    // No budget was set in this test, which differs from a budget of 0: there the trim drops the
    // unused pictures, here the picture stays.
    cache().trimUnused();
    EXPECT_NE(cache().textureForKey("left.png"), nullptr);
}

TEST_F(TextureCacheTest, DumpLogsEveryNameWithItsBytesAndTheTotal) {
    ASSERT_TRUE(writeSolidPicture(folder_.file("one.png"), 4, 2, 0xFFFFFFFF));
    ASSERT_TRUE(writeSolidPicture(folder_.file("two.png"), 8, 8, 0xFFFFFFFF));
    cache().addImage("one.png");
    cache().addImage("two.png");
    // Made after the pictures are loaded, so that the three lines counted are those of the dump:
    // one for each picture and one for the total.
    LogCapture log;

    cache().dumpCachedTextureInfo();
    ASSERT_EQ(log.infos().size(), 3u);
    EXPECT_NE(log.infos()[0].find("\"one.png\""), std::string::npos);
    EXPECT_NE(log.infos()[0].find("32 bytes"), std::string::npos);
    EXPECT_NE(log.infos()[1].find("256 bytes"), std::string::npos);
    // 4 * 2 * 4 = 32 and 8 * 8 * 4 = 256 add up to 288.
    EXPECT_NE(log.infos()[2].find("2 textures, 288 bytes"), std::string::npos) << log.infos()[2];
}

TEST(TextureTest, PixelsAreCopiedAndEveryChangeGetsANewVersion) {
    const std::uint8_t rgba[] = {1, 2, 3, 4, 5, 6, 7, 8};
    RefPtr<Texture> texture = Texture::createFromPixels(2, 1, rgba, "made");
    // Null pixels are accepted and give a texture filled with zeros, that is, fully transparent.
    RefPtr<Texture> other = Texture::createFromPixels(2, 1, nullptr, "blank");
    // The two RefPtr variables keep the textures alive through this drain.
    AutoreleasePool::shared().drain();
    ASSERT_TRUE(texture && other);
    // The second pixel is made of bytes 5 to 8, the first of them landing in the top byte as red.
    EXPECT_EQ(texture->pixelAt(1, 0), 0x05060708u);
    EXPECT_EQ(other->pixelAt(0, 0), 0u);
    EXPECT_NE(texture->version(), other->version());

    std::uint64_t before = texture->version();
    const std::uint8_t replaced[] = {9, 9, 9, 9, 0, 0, 0, 0};
    // The array has to supply width * height * 4 bytes, here 2 * 1 * 4 = 8.
    texture->updatePixels(replaced);
    EXPECT_EQ(texture->pixelAt(0, 0), 0x09090909u);
    // The version has to grow, not merely differ.
    EXPECT_GT(texture->version(), before);
}

TEST(TextureTest, RefusesSidesOutsideTheLimits) {
    LogCapture log;
    EXPECT_EQ(Texture::createFromPixels(0, 4, nullptr, "zero"), nullptr);
    EXPECT_EQ(Texture::createFromPixels(4, -1, nullptr, "negative"), nullptr);
    EXPECT_EQ(Texture::createFromPixels(Texture::kMaxSide + 1, 1, nullptr, "too wide"), nullptr);
    EXPECT_EQ(Texture::createFromSurface(nullptr, "none"), nullptr);
    // Each of the four refusals gives its own warning, the null surface included.
    EXPECT_EQ(log.warnings().size(), 4u);
}

TEST(TextureTest, SurfacesOfOtherFormatsAreConverted) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 10, 20, 30));
    RefPtr<Texture> texture = Texture::createFromSurface(surface, "rgb");
    AutoreleasePool::shared().drain();
    ASSERT_TRUE(texture);
    // 10, 20 and 30 are 0x0A, 0x14 and 0x1E. The source has 24 bits and no alpha, so the
    // conversion has to fill in 255.
    EXPECT_EQ(texture->pixelAt(2, 1), 0x0A141EFFu);
}

} // namespace
} // namespace platform
