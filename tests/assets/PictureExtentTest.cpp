// Where the generated pictures leave room: the drawn part of a picture (its opaque pixels) is what
// a child sees, and pictures that stand close together in the games must not draw over each other.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

const std::string kPack = TAMBOREE_ASSET_PACK;

struct Extent {
    int left, top, right, bottom, width, height;  // opaque box (pixels, from the top-left), picture size
};

Extent opaqueExtent(const std::string& name) {
    const std::string path = kPack + "/" + name;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) ADD_FAILURE() << path << " does not decode (run: scripts/generate-assets " << kPack << ")";
    if (!loaded) return {0, 0, 0, 0, 0, 0};
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    Extent e{rgba->w, rgba->h, -1, -1, rgba->w, rgba->h};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] < 40) continue;
            e.left = std::min(e.left, x), e.right = std::max(e.right, x);
            e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
        }
    }
    return e;
}

// The corner shortcuts stand 70 reference units apart at scale 0.4, in points; a 320-point-high
// window (960 x 640 or 1136 x 640 pixels) is the tightest frame: 70 * 320 / 768 points.
TEST(PictureExtent, CornerShortcutsDrawSmallerThanTheirSpacing) {
    const float spacing = 70.0f * 320.0f / 768.0f;
    for (const char* name : {"menu.png", "next.png"}) {
        const Extent e = opaqueExtent(name);
        ASSERT_GE(e.bottom, e.top) << name << " draws nothing";
        EXPECT_LT((e.bottom - e.top + 1) * 0.4f, spacing - 2) << name;
        EXPECT_LT((e.right - e.left + 1) * 0.4f, spacing - 2) << name;
    }
}

// Opened, the settings column stands at x 100 reference units, its pictures 100 pixels wide
// centred there at scale u (a pixel is a reference unit across). The next shortcut at x 60 has
// scale 0.4 in points; a point is widest in reference units on a 960 x 640 frame (480 points
// across): 1024 / 480 units.
TEST(PictureExtent, SettingsColumnKeepsClearOfTheNextShortcut) {
    const Extent next = opaqueExtent("next.png");
    const float unitsPerPoint = 1024.0f / 480.0f;
    const float nextRightUnits = 60 + (next.right + 1 - next.width / 2.0f) * 0.4f * unitsPerPoint;
    for (const char* name : {"Tamboree_Settings.png", "Tamboree_home.png", "Tamboree_Sound_on.png",
                             "Tamboree_Sound_off.png"}) {
        const Extent e = opaqueExtent(name);
        ASSERT_GE(e.right, e.left) << name << " draws nothing";
        EXPECT_GT(100 - e.width / 2.0f + e.left, nextRightUnits + 2) << name;
    }
}

// The dimmer behind both outcomes of a level: one neutral colour, nothing drawn in it.
TEST(PictureExtent, OutcomeDimmerIsPlain) {
    const std::string path = kPack + "/LEVEL_COMPLETE.png";
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(loaded) << path << " does not decode";
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    int brightest = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w * 4; x += 4)
            brightest = std::max({brightest, int(row[x]), int(row[x + 1]), int(row[x + 2])});
    }
    EXPECT_LT(brightest, 60) << "something bright is drawn in the dimmer";
}

}  // namespace
