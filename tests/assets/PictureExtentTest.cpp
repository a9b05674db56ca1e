// Where the generated pictures leave room: the drawn part of a picture (its opaque pixels) is what
// a child sees, and pictures that stand close together in the games must not draw over each other.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "support/StageScale.h"

namespace {

struct Extent {
    int left, top, right, bottom, width, height;  // opaque box (pixels, from the top-left), picture size
};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The picture as RGBA bytes; a missing or broken file fails the test that asked for it.
Surface loadRgba(const std::string& name) {
    const std::string path = std::string(TAMBOREE_ASSET_PACK) + "/" + name;
    Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) {
        ADD_FAILURE() << path << " does not decode (run: scripts/generate-assets " << TAMBOREE_ASSET_PACK << ")";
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

// The rabbit game's window is 480 x 320 points whatever the frame; a frame wider than 3:2 shows it
// whole across and crops its top and bottom alike.
float visibleTopPoints(float frameWidth, float frameHeight) {
    const float shown = std::min(320.0f, 480.0f * frameHeight / frameWidth);
    return 160 + shown / 2;
}

// A rabbit part: its picture, where the game puts the picture's anchor in the rabbit's layer
// (reference units), the anchor, and whether it is the mirrored one.
struct RabbitPart {
    const char* file;
    float x, y, anchorX, anchorY;
    bool flipped = false;
};

const RabbitPart kRabbitParts[] = {
    {"RabbitBody.png", 61.770741f, 91.440155f, 0.5f, 0.5f},
    {"RabbitEar_Left-back.png", 58.85244f, 89.413551f, 0.5f, 0.5f},
    {"RabbitEar_Right.png", 58.85244f, 88.440788f, 0.5f, 0.5f},
    {"RabbitFace.png", 58.85244f, 88.440788f, 0.5f, 0.5f},
    {"RabbitEar_Left-front.png", 87, 125, 0.7f, 0.7f},
    {"RabbitLeg.png", 58.85244f, 88.440788f, 0.5f, 0.5f},
    {"Rabbiteye_outpart_Left.png", 44.747307f, 104.410385f, 0.5f, 0.5f},
    {"Rabbiteye_outpart_Right.png", 76.686508f, 104.410385f, 0.5f, 0.5f},
    {"Rabbitwhitepart_Left.png", 44.747307f, 104.410385f, 0.5f, 0.5f},
    {"Rabbitwhitepart_Right.png", 76.686508f, 104.410385f, 0.5f, 0.5f},
    {"Rabbiteyeball.png", 44.747307f, 103.437622f, 0.5f, 0.5f},
    {"Rabbiteyeball.png", 75.713745f, 103.437622f, 0.5f, 0.5f, true},
    {"rabbit_normal.png", 60.797974f, 80.415451f, 0.5f, 0.5f},
    {"RabbitHand.png", 58.85244f, 88.440788f, 0.5f, 0.5f},
    {"RabbitHand_pick.png", 58.85244f, 88.440788f, 0.5f, 0.5f},
    {"RabbitEyeani_1.png", 60.797974f, 104.410385f, 0.5f, 0.5f},
    {"RabbitEyeani_3.png", 60.797974f, 104.410385f, 0.5f, 0.5f},
};

using stage_scale::kU;
using stage_scale::kV;
using stage_scale::kS;

// What a part draws, in points from the rabbit layer's lower-left corner: {left, bottom, right, top}.
struct Drawn {
    float left, bottom, right, top;
};

Drawn drawnPart(const RabbitPart& part) {
    const Extent e = opaqueExtent(part.file);
    const float originX = part.x * kU - part.anchorX * e.width * kS;
    const float originY = part.y * kV - part.anchorY * e.height * kS;
    float left = e.left * kS, right = (e.right + 1) * kS;
    if (part.flipped) left = (e.width - e.right - 1) * kS, right = (e.width - e.left) * kS;
    return {originX + left, originY + (e.height - e.bottom - 1) * kS, originX + right, originY + (e.height - e.top) * kS};
}

struct Spot {
    float x, y;  // reference units
};

const Spot kSpots[] = {{10.700443f, 485.735291f}, {113.65168f, 493.76062f}, {207.523743f, 505.677002f},
                       {326.201385f, 522.700439f}, {482.979095f, 516.701721f}, {586.903076f, 500.732117f},
                       {701.689697f, 497.732727f}, {819.556702f, 490.76123f}, {896.405334f, 485.735291f}};

// The rabbit pops up 10 to 50 points above its spot. At the highest pop-up of the highest spot,
// everything it draws stays under the window's top, on a 3:2 frame and on 16:9 ones.
TEST(PictureExtent, RabbitStaysUnderTheWindowTopAtItsHighestPopUp) {
    float highest = 0;
    for (const Spot& spot : kSpots) highest = std::max(highest, spot.y * kV + 50);
    for (const auto& [width, height] : {std::pair{960.0f, 640.0f}, {1136.0f, 640.0f}, {1280.0f, 720.0f}}) {
        const float top = visibleTopPoints(width, height);
        for (const RabbitPart& part : kRabbitParts) {
            const Drawn drawn = drawnPart(part);
            ASSERT_GT(drawn.top, drawn.bottom) << part.file << " draws nothing";
            EXPECT_LE(highest + drawn.top, top) << part.file << " passes the top of a " << width << " x " << height << " frame";
        }
    }
}

// At its lowest pop-up the rabbit's eyes look over the ground in front of it ("Background_upp[.png",
// scaled to the reference layout: a pixel is a reference unit), at every spot.
TEST(PictureExtent, RabbitEyesShowOverTheGroundAtItsLowestPopUp) {
    Surface ground = loadRgba("Background_upp[.png");
    ASSERT_TRUE(ground);
    auto groundTop = [&](float x) {  // reference units
        const int column = std::clamp(static_cast<int>(x), 0, ground->w - 1);
        for (int y = 0; y < ground->h; ++y)
            if (pixel(ground.get(), column, y)[3] > 128) return static_cast<float>(ground->h - y);
        return 0.0f;
    };
    for (const RabbitPart& part : kRabbitParts) {
        if (std::string(part.file) != "Rabbiteyeball.png") continue;
        const Drawn eye = drawnPart(part);
        for (const Spot& spot : kSpots) {
            const float x = spot.x + (eye.left + eye.right) / 2 / kU;
            const float y = spot.y + (10 + (eye.bottom + eye.top) / 2) / kV;
            EXPECT_GT(y, groundTop(x) + 2) << "an eye behind the ground at spot x " << spot.x;
        }
    }
}

// The clock ("time1.png", scaled to the reference layout, centred at (900, 600)) stands at the
// height of the two right-hand spots at every lift. The rabbit at the last spot pops up wholly right
// of its face. (At the spot before it the face half covers the rabbit whatever is drawn: the eyes'
// middle, fixed by the one mirrored eyeball picture, lies at the face's left edge there, so the
// face lets the rabbit show through instead.)
TEST(PictureExtent, ClockLeavesTheRabbitAtTheLastSpotWholeAndLetsItShowAtTheOneBefore) {
    const Extent face = opaqueExtent("time1.png");
    ASSERT_GE(face.right, face.left);
    const float faceRight = 900 + (face.right + 1) - face.width / 2.0f;
    float rabbitLeft = 1e9f;
    for (const RabbitPart& part : kRabbitParts) rabbitLeft = std::min(rabbitLeft, drawnPart(part).left);
    EXPECT_GT(kSpots[8].x + rabbitLeft / kU, faceRight + 2);
    Surface clock = loadRgba("time1.png");
    ASSERT_TRUE(clock);
    // half-way between the middle and the rim, where no digit is written
    const Uint8* p = pixel(clock.get(), clock->w / 2 - (clock->w / 2 - face.left) * 3 / 4, clock->h / 2);
    EXPECT_LT(p[3], 200) << "the face hides what stands behind it";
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

// The touch ripple's frames are played once and the last one stays where the finger was (over a
// board too): it has faded out, while the first ones show.
TEST(PictureExtent, TouchRippleFadesOutByItsLastFrame) {
    for (const auto& [name, shows] : {std::pair{"Touch_1.png", true}, {"Touch_3.png", true}, {"Touch_4.png", false}}) {
        const Extent e = opaqueExtent(name);
        EXPECT_EQ(e.bottom >= e.top, shows) << name;
    }
}

// The teddy game centres its level and score plates ("Lbl_Button.png", scaled to the reference
// layout: a pixel is a reference unit) at x 80 and x 945: what they draw stays inside the window.
TEST(PictureExtent, TeddyPlatesStayInsideTheWindow) {
    const Extent plate = opaqueExtent("Lbl_Button.png");
    ASSERT_GE(plate.right, plate.left);
    EXPECT_GE(80 - plate.width / 2.0f + plate.left, 0);
    EXPECT_LE(945 - plate.width / 2.0f + plate.right + 1, 1024);
}

// The egg game lays its combo bar ("Combo_Front.png") over the middle of "Combo_Back.png", both
// scaled to the reference layout: the back's white caption is drawn where the bar leaves it free.
TEST(PictureExtent, ComboCaptionShowsBesideTheComboBar) {
    Surface back = loadRgba("Combo_Back.png");
    const Extent front = opaqueExtent("Combo_Front.png");
    ASSERT_TRUE(back);
    ASSERT_GE(front.bottom, front.top);
    const int frontTop = back->h / 2 - front.height / 2, frontBottom = frontTop + front.height;
    const int frontLeft = back->w / 2 - front.width / 2, frontRight = frontLeft + front.width;
    int shown = 0;
    for (int y = 0; y < back->h; ++y)
        for (int x = 0; x < back->w; ++x) {
            const Uint8* p = pixel(back.get(), x, y);
            const bool white = p[3] > 200 && p[0] > 235 && p[1] > 235 && p[2] > 235;
            const bool underBar = y >= frontTop && y < frontBottom && x >= frontLeft && x < frontRight;
            shown += white && !underBar;
        }
    EXPECT_GT(shown, 60) << "the caption hides under the bar";
}

}  // namespace
