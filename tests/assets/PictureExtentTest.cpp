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

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The picture as RGBA bytes; a missing or broken file fails the test that asked for it.
Surface loadRgba(const std::string& name) {
    const std::string path = kPack + "/" + name;
    Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) {
        ADD_FAILURE() << path << " does not decode (run: scripts/generate-assets " << kPack << ")";
        return Surface(nullptr, SDL_FreeSurface);
    }
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

const Uint8* pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

Extent opaqueExtent(const std::string& name) {
    Surface rgba = loadRgba(name);
    if (!rgba) return {0, 0, -1, -1, 0, 0};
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
    Surface rgba = loadRgba("LEVEL_COMPLETE.png");
    ASSERT_TRUE(rgba);
    int brightest = 0;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* p = pixel(rgba.get(), x, y);
            brightest = std::max({brightest, int(p[0]), int(p[1]), int(p[2])});
        }
    EXPECT_LT(brightest, 60) << "something bright is drawn in the dimmer";
}

// The rabbit game writes its seconds in white on the middle of its clock.
TEST(PictureExtent, ClockFaceIsDarkUnderTheDigits) {
    Surface face = loadRgba("time1.png");
    ASSERT_TRUE(face);
    for (int dy = -12; dy <= 12; dy += 6)
        for (int dx = -12; dx <= 12; dx += 6) {
            const Uint8* p = pixel(face.get(), face->w / 2 + dx, face->h / 2 + dy);
            const float light = (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]) * p[3] / 255.0f;
            EXPECT_GT(p[3], 100) << "no face under the digits at " << dx << "," << dy;
            EXPECT_LT(light, 90) << "a light face at " << dx << "," << dy;
        }
}

// The rabbit's parts at the highest pop-up: spot y 522.7 reference units plus the largest random
// lift (50 points), on a 480 x 320-point window. Each part is centred at (x u, y v) in the rabbit
// layer with scale s = (u + v) / 2; the front ear is turned about (0.7, 0.7) of its picture.
TEST(PictureExtent, RabbitStaysUnderTheWindowTopAtItsHighestPopUp) {
    const float u = 480.0f / 1024, v = 320.0f / 768, s = (u + v) / 2;
    const float layerY = 522.700439f * v + 50;
    struct Part {
        const char* file;
        float y, anchorY;
    };
    for (const Part& part : {Part{"RabbitBody.png", 91.440155f, 0.5f}, Part{"RabbitEar_Left-back.png", 89.413551f, 0.5f},
                             Part{"RabbitEar_Right.png", 88.440788f, 0.5f}, Part{"RabbitFace.png", 88.440788f, 0.5f},
                             Part{"RabbitLeg.png", 88.440788f, 0.5f}, Part{"RabbitHand.png", 88.440788f, 0.5f},
                             Part{"RabbitEar_Left-front.png", 125, 0.7f}}) {
        const Extent e = opaqueExtent(part.file);
        ASSERT_GE(e.bottom, e.top) << part.file << " draws nothing";
        const float pictureTop = layerY + part.y * v + (1 - part.anchorY) * e.height * s;
        EXPECT_LE(pictureTop - e.top * s, 320) << part.file << " passes the window's top";
    }
}

// In the hub the rabbit hops between x 380 and 480 at height 280 (upwards only) just right of the
// "50M" stone at (390, 290): everything it draws stays above the stone.
TEST(PictureExtent, HubRabbitHopsClearOfTheMeterStone) {
    const Extent rabbit = opaqueExtent("rabbit.png");
    const Extent stone = opaqueExtent("Home_meter_stone.png");
    ASSERT_GE(rabbit.bottom, rabbit.top);
    ASSERT_GE(stone.bottom, stone.top);
    const float rabbitBottom = 280.0f + (rabbit.height - 1 - rabbit.bottom);
    const float stoneTop = 290.0f + (stone.height - stone.top);
    EXPECT_GT(rabbitBottom, stoneTop);
}

// The two halves of the hub's ground lie side by side: the ground line of Bg1's last column
// continues in Bg2's first.
TEST(PictureExtent, HubGroundHalvesMeetOnOneLine) {
    Surface left = loadRgba("Bg1.png");
    Surface right = loadRgba("Bg2.png");
    ASSERT_TRUE(left && right);
    auto groundRow = [](const SDL_Surface* picture, int x) {
        for (int y = 0; y < picture->h; ++y)
            if (pixel(picture, x, y)[3] > 128) return y;
        return picture->h;
    };
    const int leftRow = groundRow(left.get(), left->w - 1);
    EXPECT_LT(leftRow, left->h) << "Bg1 has no ground at its right edge";
    EXPECT_NEAR(leftRow, groundRow(right.get(), 0), 2);
}

// The hub puts two 20-pixel eyes on the snake at (18, 83) and (45, 83) of its picture (from the
// bottom-left): the head lies under the whole of both.
TEST(PictureExtent, SnakeHeadLiesUnderBothEyes) {
    Surface snake = loadRgba("snake.png");
    ASSERT_TRUE(snake);
    for (int eyeLeft : {18, 45})
        for (int dx : {0, 10, 19})
            for (int dy : {0, 10, 19}) {
                const int x = eyeLeft + dx, y = snake->h - 1 - (83 + dy);
                EXPECT_GT(pixel(snake.get(), x, y)[3], 200) << "nothing under the eye at " << x << "," << y;
            }
}

}  // namespace
