// The PNG writer behind screenshots and saved snapshots: what it writes reads back pixel for pixel
// through SDL_image (libpng, which checks every chunk's CRC), whatever the surface's format, pitch or
// content; a file it cannot write is reported and not left behind.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "platform/base/Log.h"
#include "platform/render/PngWriter.h"

namespace {

namespace fs = std::filesystem;
using platform::PngWriter;

// Colours every pixel of an RGBA32 picture of w x h by its position (or by a seeded generator).
enum class Content { Gradient, Noise, Flat };

SDL_Surface* picture(int w, int h, Content content) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    std::mt19937 random(7);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = row + x * 4;
            switch (content) {
            case Content::Gradient:
                p[0] = static_cast<std::uint8_t>(x * 255 / w), p[1] = static_cast<std::uint8_t>(y * 255 / h);
                p[2] = static_cast<std::uint8_t>((x + y) & 0xff), p[3] = static_cast<std::uint8_t>((x * 7) & 0xff);
                break;
            case Content::Noise:
                for (int c = 0; c < 4; ++c) p[c] = static_cast<std::uint8_t>(random());
                break;
            case Content::Flat:
                p[0] = 30, p[1] = 140, p[2] = 60, p[3] = 255;
                break;
            }
        }
    }
    return surface;
}

// Rows of two RGBA32 pictures that differ.
int differingRows(SDL_Surface* a, SDL_Surface* b) {
    int differing = 0;
    for (int y = 0; y < a->h; ++y)
        differing += std::memcmp(static_cast<std::uint8_t*>(a->pixels) + y * a->pitch,
                                 static_cast<std::uint8_t*>(b->pixels) + y * b->pitch,
                                 static_cast<std::size_t>(a->w) * 4) != 0;
    return differing;
}

SDL_Surface* loadRgba(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

class PngWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::path(::testing::TempDir()) /
                  ("png-writer-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

struct RoundTrip {
    const char* name;
    int width, height;
    Content content;
    SDL_PixelFormatEnum format;  // the surface handed to the writer
};

class PngRoundTrip : public PngWriterTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(PngRoundTrip, ReadsBackPixelForPixel) {
    const RoundTrip& c = GetParam();
    SDL_Surface* original = picture(c.width, c.height, c.content);
    SDL_Surface* given = original;
    if (c.format != SDL_PIXELFORMAT_RGBA32) given = SDL_ConvertSurfaceFormat(original, c.format, 0);
    ASSERT_NE(given, nullptr);
    ASSERT_TRUE(PngWriter::write(given, path("out.png")));
    SDL_Surface* back = loadRgba(path("out.png"));
    ASSERT_NE(back, nullptr) << IMG_GetError();
    EXPECT_EQ(back->w, c.width);
    EXPECT_EQ(back->h, c.height);
    // A format without alpha reads back opaque; compare against what the writer was given.
    SDL_Surface* expected = c.format == SDL_PIXELFORMAT_RGBA32
                                ? original
                                : SDL_ConvertSurfaceFormat(given, SDL_PIXELFORMAT_RGBA32, 0);
    if (back->w == c.width && back->h == c.height) {
        EXPECT_EQ(differingRows(back, expected), 0);
    }
    if (expected != original) SDL_FreeSurface(expected);
    if (given != original) SDL_FreeSurface(given);
    SDL_FreeSurface(original);
    SDL_FreeSurface(back);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PngRoundTrip,
    ::testing::Values(RoundTrip{"OnePixel", 1, 1, Content::Gradient, SDL_PIXELFORMAT_RGBA32},
                    RoundTrip{"FrameWithAlpha", 960, 640, Content::Gradient, SDL_PIXELFORMAT_RGBA32},
                    // Noise does not compress: the compressed rows outgrow the pixels.
                    RoundTrip{"IncompressibleNoise", 301, 97, Content::Noise, SDL_PIXELFORMAT_RGBA32},
                    RoundTrip{"FlatColour", 640, 480, Content::Flat, SDL_PIXELFORMAT_RGBA32},
                    // Odd widths in 3-byte pixels leave padding at the end of each row.
                    RoundTrip{"PaddedRowsOfAnotherFormat", 33, 21, Content::Gradient, SDL_PIXELFORMAT_RGB24},
                    RoundTrip{"WindowFormat", 64, 48, Content::Gradient, SDL_PIXELFORMAT_ARGB8888}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST_F(PngWriterTest, FailuresAreLoggedAndKeepTheOlderFile) {
    SDL_Surface* older = picture(8, 4, Content::Flat);
    SDL_Surface* newer = picture(40, 30, Content::Noise);
    ASSERT_TRUE(PngWriter::write(older, path("kept.png")));
    fs::create_directories(path("kept.png.part"));  // the temporary file cannot be made
    fs::create_directories(path("folder.png"));     // the finished file cannot take the place of a folder
    int errors = 0;
    auto previous = platform::Log::setSink([&](platform::LogLevel level, const std::string& message) {
        if (level != platform::LogLevel::Error) return;
        ++errors;
        EXPECT_NE(message.find("png"), std::string::npos) << message;
    });
    EXPECT_FALSE(PngWriter::write(newer, path("kept.png")));
    EXPECT_FALSE(PngWriter::write(newer, path("folder.png")));
    EXPECT_FALSE(PngWriter::write(newer, path("no/such/folder/out.png")));
    EXPECT_FALSE(PngWriter::write(nullptr, path("nothing.png")));
    platform::Log::setSink(previous);
    EXPECT_EQ(errors, 4);
    EXPECT_FALSE(fs::exists(path("folder.png.part")));
    EXPECT_TRUE(fs::is_directory(path("kept.png.part"))) << "what the writer did not make stays";
    EXPECT_FALSE(fs::exists(path("nothing.png")));
    SDL_Surface* back = loadRgba(path("kept.png"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 8);
    EXPECT_EQ(differingRows(back, older), 0);
    SDL_FreeSurface(back);
    SDL_FreeSurface(older);
    SDL_FreeSurface(newer);
}

// Renaming a finished file over a device would replace the device node itself (the tests may run as
// root): devices are written through, and a full one is a failure.
TEST_F(PngWriterTest, DevicesAreWrittenThroughNeverReplaced) {
    ASSERT_TRUE(fs::is_character_file("/dev/null"));
    ASSERT_TRUE(fs::is_character_file("/dev/full"));
    SDL_Surface* frame = picture(16, 16, Content::Gradient);
    EXPECT_TRUE(PngWriter::write(frame, "/dev/null"));
    auto previous = platform::Log::setSink([](platform::LogLevel, const std::string&) {});
    EXPECT_FALSE(PngWriter::write(frame, "/dev/full"));
    platform::Log::setSink(previous);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_FALSE(fs::exists("/dev/null.part"));
    SDL_FreeSurface(frame);
}

} // namespace
