// Sprites, colour layers and drawing order, read back from the off-screen frame.
#include "RenderTestSupport.h"

#include "platform/scene/LayerColor.h"
#include "platform/scene/Sprite.h"
#include "platform/assets/SpriteFrame.h"

namespace render_test {
namespace {

using platform::Node;
using platform::Sprite;
using platform::Vec2;

// 40 x 20: the left half red, the right half green.
platform::Texture* halvesTexture() {
    return makeTexture(40, 20, [](int x, int) { return x < 20 ? kRed : kGreen; });
}

struct TransformCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    float scale;
    float rotation;
    bool flipX;
    Vec2 redPoint;    // a point that must show the red half
    Vec2 greenPoint;  // a point that must show the green half
    Vec2 emptyPoint;  // a point the sprite must not cover
};

class SpriteTransformTest : public RenderTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(SpriteTransformTest, LandsWhereItsTransformSays) {
    const TransformCase& c = GetParam();
    Node* root = Node::create();
    Sprite* sprite = Sprite::createWithTexture(halvesTexture());
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(c.position);
    sprite->setAnchorPoint(c.anchor);
    sprite->setScale(c.scale);
    sprite->setRotation(c.rotation);
    sprite->setFlipX(c.flipX);
    root->addChild(sprite);
    draw(root);
    EXPECT_TRUE(near(at(c.redPoint.x, c.redPoint.y), kRed)) << describe(at(c.redPoint.x, c.redPoint.y));
    EXPECT_TRUE(near(at(c.greenPoint.x, c.greenPoint.y), kGreen)) << describe(at(c.greenPoint.x, c.greenPoint.y));
    EXPECT_TRUE(near(at(c.emptyPoint.x, c.emptyPoint.y), kBlack)) << describe(at(c.emptyPoint.x, c.emptyPoint.y));
}

// Centred at (100, 100) the sprite covers x 80..120, y 90..110.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteTransformTest,
    ::testing::Values(
        TransformCase{"centred", {100, 100}, {0.5f, 0.5f}, 1, 0, false, {85, 100}, {115, 100}, {125, 100}},
        TransformCase{"anchorBottomLeft", {100, 100}, {0, 0}, 1, 0, false, {105, 105}, {135, 115}, {95, 105}},
        TransformCase{"anchorTopRight", {100, 100}, {1, 1}, 1, 0, false, {65, 85}, {95, 95}, {105, 95}},
        TransformCase{"scaledTwice", {100, 100}, {0.5f, 0.5f}, 2, 0, false, {65, 115}, {135, 85}, {145, 100}},
        // Clockwise: the left (red) half turns to the top.
        TransformCase{"rotated90", {100, 100}, {0.5f, 0.5f}, 1, 90, false, {100, 115}, {100, 85}, {115, 100}},
        TransformCase{"rotated270", {100, 100}, {0.5f, 0.5f}, 1, 270, false, {100, 85}, {100, 115}, {115, 100}},
        TransformCase{"flippedX", {100, 100}, {0.5f, 0.5f}, 1, 0, true, {115, 100}, {85, 100}, {125, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, HalfOpacityBlendsWithWhatIsBehind) {
    Node* root = Node::create();
    Sprite* sprite = Sprite::createWithTexture(solidTexture(20, 20, kWhite));
    sprite->setPosition(50, 50);
    sprite->setOpacity(128);
    root->addChild(sprite);
    draw(root);
    EXPECT_TRUE(near(at(50, 50), {128, 128, 128, 255}, 4)) << describe(at(50, 50));
}

TEST_F(RenderTest, ColourModulatesThePicture) {
    Node* root = Node::create();
    Sprite* sprite = Sprite::createWithTexture(solidTexture(20, 20, kWhite));
    sprite->setPosition(50, 50);
    sprite->setColor({255, 0, 255});
    root->addChild(sprite);
    draw(root);
    EXPECT_TRUE(near(at(50, 50), {255, 0, 255, 255})) << describe(at(50, 50));
}

TEST_F(RenderTest, ZOrderThenArrivalDecideWhatIsOnTop) {
    Node* root = Node::create();
    auto add = [&](Color4B colour, float x, int z) {
        Sprite* sprite = Sprite::createWithTexture(solidTexture(40, 40, colour));
        sprite->setPosition(x, 100);
        root->addChild(sprite, z);
    };
    add(kRed, 100, 1);    // added first but higher: on top of green
    add(kGreen, 120, 0);
    add(kBlue, 300, 0);   // same z: the later one (white) is on top
    add(kWhite, 320, 0);
    draw(root);
    EXPECT_TRUE(near(at(110, 100), kRed)) << describe(at(110, 100));
    EXPECT_TRUE(near(at(310, 100), kWhite)) << describe(at(310, 100));
    EXPECT_TRUE(near(at(290, 100), kBlue));
}

TEST_F(RenderTest, ChildrenBelowZeroDrawUnderTheirParent) {
    Node* root = Node::create();
    Sprite* parent = Sprite::createWithTexture(solidTexture(40, 40, kRed));
    parent->setPosition(100, 100);
    Sprite* under = Sprite::createWithTexture(solidTexture(40, 40, kGreen));
    under->setPosition(20, 20);  // parent's centre, in the parent's space
    parent->addChild(under, -1);
    root->addChild(parent);
    draw(root);
    EXPECT_TRUE(near(at(100, 100), kRed));
}

TEST_F(RenderTest, TextureRectangleShowsOnlyThatPart) {
    // Quadrants of a 40 x 40 picture, measured from its top-left: red, green / blue, white.
    platform::Texture* picture = makeTexture(40, 40, [](int x, int y) {
        if (y < 20) return x < 20 ? kRed : kGreen;
        return x < 20 ? kBlue : kWhite;
    });
    Node* root = Node::create();
    Sprite* topRight = Sprite::createWithTexture(picture, platform::Rect(20, 0, 20, 20));
    topRight->setPosition(100, 100);
    root->addChild(topRight);
    draw(root);
    EXPECT_EQ(topRight->contentSize(), platform::Size(20, 20));
    for (Vec2 p : {Vec2{92, 92}, Vec2{108, 92}, Vec2{92, 108}, Vec2{108, 108}, Vec2{100, 100}}) {
        EXPECT_TRUE(near(at(p.x, p.y), kGreen)) << p.x << "," << p.y << " " << describe(at(p.x, p.y));
    }
    EXPECT_TRUE(near(at(112, 100), kBlack));
}

TEST_F(RenderTest, FrameStoredTurnedInTheSheetIsShownUpright) {
    // The 40 x 20 halves picture stored turned clockwise: a 20 x 40 region, red at the top.
    platform::Texture* sheet = makeTexture(20, 40, [](int, int y) { return y < 20 ? kRed : kGreen; });
    Node* root = Node::create();
    Sprite* sprite = Sprite::createWithTexture(sheet, platform::Rect(0, 0, 40, 20), true);
    sprite->setPosition(100, 100);
    root->addChild(sprite);
    draw(root);
    EXPECT_TRUE(near(at(85, 100), kRed)) << describe(at(85, 100));
    EXPECT_TRUE(near(at(115, 100), kGreen)) << describe(at(115, 100));
}

// A frame trimmed from a 40 x 32 picture: its 10 x 20 rest (red left, green right) sits 10 right of and
// 6 above the centre. Flipped, the whole picture is mirrored, so the rest moves to the other side.
TEST_F(RenderTest, FlippedTrimmedFrameMirrorsItsPlaceInTheUntrimmedPicture) {
    platform::Texture* sheet = makeTexture(10, 20, [](int x, int) { return x < 5 ? kRed : kGreen; });
    auto* frame = platform::SpriteFrame::create(sheet, platform::Rect(0, 0, 10, 20), false, Vec2(10, 6),
                                                platform::Size(40, 32));
    Node* root = Node::create();
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    sprite->setPosition(100, 100);  // the untrimmed box spans (80, 84) to (120, 116)
    root->addChild(sprite);
    draw(root);
    EXPECT_TRUE(near(at(107, 106), kRed)) << describe(at(107, 106));
    EXPECT_TRUE(near(at(113, 106), kGreen)) << describe(at(113, 106));

    sprite->setFlipX(true);
    draw(root);
    EXPECT_TRUE(near(at(87, 106), kGreen)) << describe(at(87, 106));
    EXPECT_TRUE(near(at(93, 106), kRed)) << describe(at(93, 106));
    EXPECT_TRUE(near(at(110, 106), kBlack)) << describe(at(110, 106));

    sprite->setFlipX(false);
    sprite->setFlipY(true);
    draw(root);
    EXPECT_TRUE(near(at(107, 90), kRed)) << describe(at(107, 90));
    EXPECT_TRUE(near(at(113, 90), kGreen)) << describe(at(113, 90));
    EXPECT_TRUE(near(at(110, 110), kBlack)) << describe(at(110, 110));
}

TEST_F(RenderTest, ColourLayerFillsItsRectangle) {
    Node* root = Node::create();
    auto* layer = platform::LayerColor::create({0, 0, 255, 255}, 100, 50);
    layer->setPosition(10, 10);
    root->addChild(layer);
    draw(root);
    EXPECT_TRUE(near(at(60, 30), kBlue));
    EXPECT_TRUE(near(at(115, 30), kBlack));
    EXPECT_TRUE(near(at(60, 65), kBlack));
}

TEST_F(RenderTest, InvisibleNodesAndTheirChildrenDrawNothing) {
    Node* root = Node::create();
    Node* hidden = Node::create();
    Sprite* sprite = Sprite::createWithTexture(solidTexture(40, 40, kRed));
    sprite->setPosition(100, 100);
    hidden->addChild(sprite);
    hidden->setVisible(false);
    root->addChild(hidden);
    draw(root);
    EXPECT_TRUE(near(at(100, 100), kBlack));
}

TEST_F(RenderTest, QuadsSharingAPictureGoInOneDrawCall) {
    Node* root = Node::create();
    platform::Texture* picture = solidTexture(8, 8, kWhite);
    for (int i = 0; i < 50; ++i) {
        Sprite* sprite = Sprite::createWithTexture(picture);
        sprite->setPosition(10.0f + i * 9, 100);
        sprite->setRotation(i * 7.0f);
        sprite->setOpacity(static_cast<std::uint8_t>(100 + i));
        root->addChild(sprite);
    }
    draw(root);
    EXPECT_EQ(renderer_->lastFrameStats().drawCalls, 1);
    EXPECT_EQ(renderer_->lastFrameStats().triangles, 100);
}

// The frame is 480 x 320 pixels: a sprite wholly inside counts its area, one half outside counts
// its inside half, one wholly outside nothing; stacked sprites add up (overdraw).
TEST_F(RenderTest, CoveredPixelsCountWhatIsDrawnInsideTheFrame) {
    struct Case {
        const char* name;
        std::vector<Vec2> centres;  // of 40 x 20 sprites
        double covered;
    };
    const Case cases[] = {
        {"inside", {{100, 100}}, 800},
        {"stacked three times", {{100, 100}, {100, 100}, {101, 100}}, 2400},
        {"half past the left edge", {{0, 100}}, 400},
        {"past the top", {{100, 400}}, 0},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        for (Vec2 centre : c.centres) {
            Sprite* sprite = Sprite::createWithTexture(halvesTexture());
            sprite->setPosition(centre);
            root->addChild(sprite);
        }
        draw(root);
        EXPECT_NEAR(renderer_->lastFrameStats().coveredPixels, c.covered, 1.0) << c.name;
    }
}

// A picture's quad is drawn only over the picture's visible part (and a margin of 2 texels), so its
// transparent rest costs no pixels; what shows stays where it was. 40 x 40 sprites centred at
// (100, 100) cover x 80..120 and y 80..120 untrimmed.
TEST_F(RenderTest, TransparentBordersOfAPictureAreNotDrawn) {
    constexpr Color4B kClear{0, 0, 0, 0};
    struct Case {
        const char* name;
        int left, top, size;  // the visible red square, in texels from the top-left
        float scale, rotation;
        bool flipX;
        double covered;
        Vec2 redPoint;   // inside the visible square as drawn
        Vec2 darkPoint;  // inside the untrimmed quad, outside the square
    };
    const Case cases[] = {
        {"centre square", 15, 15, 10, 1, 0, false, 14 * 14, {100, 100}, {83, 83}},
        {"turned and doubled", 15, 15, 10, 2, 90, false, 28 * 28, {100, 100}, {65, 65}},
        // The margin stops at the picture's edge; flipped, the top-left corner shows top right.
        {"top-left corner, flipped", 0, 0, 4, 1, 0, true, 6 * 6, {118, 118}, {82, 118}},
        {"nothing visible", 0, 0, 0, 1, 0, false, 0, {-1, -1}, {100, 100}},
    };
    for (const Case& c : cases) {
        platform::Texture* picture = makeTexture(40, 40, [&](int x, int y) {
            const bool inside = x >= c.left && x < c.left + c.size && y >= c.top && y < c.top + c.size;
            return inside ? kRed : kClear;
        });
        Node* root = Node::create();
        Sprite* sprite = Sprite::createWithTexture(picture);
        sprite->setPosition(100, 100);
        sprite->setScale(c.scale);
        sprite->setRotation(c.rotation);
        sprite->setFlipX(c.flipX);
        root->addChild(sprite);
        draw(root);
        EXPECT_NEAR(renderer_->lastFrameStats().coveredPixels, c.covered, 1.0) << c.name;
        if (c.redPoint.x >= 0) {
            EXPECT_TRUE(near(at(c.redPoint.x, c.redPoint.y), kRed)) << c.name;
        }
        EXPECT_TRUE(near(at(c.darkPoint.x, c.darkPoint.y), kBlack)) << c.name;
    }
}

TEST_F(RenderTest, AFreedPictureLeavesTheRenderer) {
    Node* root = Node::create();
    root->retain();
    Sprite* sprite = Sprite::createWithTexture(solidTexture(8, 8, kWhite));
    sprite->setPosition(50, 50);
    root->addChild(sprite);
    draw(root);
    EXPECT_EQ(renderer_->uploadedTextureCount(), 1u);
    root->removeAllChildren();
    platform::AutoreleasePool::shared().drain();
    EXPECT_EQ(renderer_->uploadedTextureCount(), 0u);
    root->release();
}

TEST_F(RenderTest, ChangedPixelsAreUploadedAgain) {
    Node* root = Node::create();
    platform::Texture* picture = solidTexture(8, 8, kRed);
    Sprite* sprite = Sprite::createWithTexture(picture);
    sprite->setPosition(50, 50);
    root->addChild(sprite);
    draw(root);
    EXPECT_TRUE(near(at(50, 50), kRed));
    std::vector<std::uint8_t> green(8 * 8 * 4);
    for (std::size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
    picture->updatePixels(green.data());
    draw(root);
    EXPECT_TRUE(near(at(50, 50), kGreen));
}

// Opaque pictures are copied without blending; a picture that gains see-through pixels must blend
// again from its next upload on, and one that loses them may be copied.
TEST_F(RenderTest, SeeThroughPixelsShowWhatIsBehindAfterEveryChangeOfThePicture) {
    auto halfClear = [](int x, int) { return x < 10 ? kBlue : Color4B{0, 0, 0, 0}; };
    std::vector<std::uint8_t> opaque(20 * 20 * 4), seeThrough(20 * 20 * 4);
    for (int i = 0; i < 20 * 20; ++i) {
        const Color4B c = halfClear(i % 20, 0);
        std::uint8_t* p = &seeThrough[static_cast<std::size_t>(i) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        opaque[static_cast<std::size_t>(i) * 4 + 1] = opaque[static_cast<std::size_t>(i) * 4 + 3] = 255;
    }
    Node* root = Node::create();
    Sprite* behind = Sprite::createWithTexture(solidTexture(40, 40, kRed));
    behind->setPosition(50, 50);
    root->addChild(behind);
    platform::Texture* picture = makeTexture(20, 20, halfClear);
    Sprite* front = Sprite::createWithTexture(picture);
    front->setPosition(50, 50);
    root->addChild(front);
    draw(root);
    EXPECT_TRUE(near(at(45, 50), kBlue)) << describe(at(45, 50));
    EXPECT_TRUE(near(at(55, 50), kRed)) << describe(at(55, 50));
    picture->updatePixels(opaque.data());
    draw(root);
    EXPECT_TRUE(near(at(55, 50), kGreen)) << describe(at(55, 50));
    picture->updatePixels(seeThrough.data());
    draw(root);
    EXPECT_TRUE(near(at(45, 50), kBlue)) << describe(at(45, 50));
    EXPECT_TRUE(near(at(55, 50), kRed)) << describe(at(55, 50));
    front->setOpacity(128);
    draw(root);
    EXPECT_TRUE(near(at(45, 50), {127, 0, 128, 255}, 4)) << describe(at(45, 50));
}

TEST_F(RenderTest, ViewMapsTheDesignAreaOntoALargerFrame) {
    renderer_ = platform::OffscreenRenderer::create(960, 640);
    renderer_->setView(2, {0, 0});
    Node* root = Node::create();
    Sprite* sprite = Sprite::createWithTexture(solidTexture(10, 10, kRed));
    sprite->setPosition(100, 100);
    root->addChild(sprite);
    draw(root);
    EXPECT_TRUE(near(renderer_->pixel(200, 640 - 200), kRed));
    EXPECT_TRUE(near(renderer_->pixel(200 + 12, 640 - 200), kBlack));
}

// The director's no-border fit and the renderer agree: a point lands on the pixel the director
// converts it to, also when the frame's shape cuts part of the design area off.
TEST_F(RenderTest, DirectorViewPutsPointsOnTheirPixels) {
    for (platform::Size frame : {platform::Size(960, 640), platform::Size(960, 720), platform::Size(1280, 640)}) {
        renderer_ = platform::OffscreenRenderer::create(static_cast<int>(frame.width), static_cast<int>(frame.height));
        platform::Director& director = platform::Director::shared();
        director.setFrameSize(frame);
        director.setDesignResolutionSize(480, 320, platform::ResolutionPolicy::NoBorder);
        director.setRenderer(renderer_.get());
        Node* root = Node::create();
        Sprite* sprite = Sprite::createWithTexture(solidTexture(4, 4, kRed));
        sprite->setPosition(100, 250);
        root->addChild(sprite);
        draw(root);
        Vec2 pixel = director.pointToView({100, 250});
        EXPECT_TRUE(near(renderer_->pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), kRed))
            << frame.width << "x" << frame.height << " at " << pixel.x << "," << pixel.y;
        Vec2 beside = director.pointToView({110, 250});
        EXPECT_TRUE(near(renderer_->pixel(static_cast<int>(beside.x), static_cast<int>(beside.y)), kBlack));
        director.setRenderer(nullptr);
    }
}

TEST_F(RenderTest, ScreenshotDecodesBackToTheSamePixels) {
    Node* root = Node::create();
    Sprite* sprite = Sprite::createWithTexture(halvesTexture());
    sprite->setPosition(240, 160);
    sprite->setRotation(30);
    root->addChild(sprite);
    draw(root);
    std::string path = ::testing::TempDir() + "render_screenshot.png";
    ASSERT_TRUE(renderer_->saveFramePng(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    SDL_Surface* frame = renderer_->surface();
    ASSERT_EQ(rgba->w, frame->w);
    ASSERT_EQ(rgba->h, frame->h);
    int differing = 0;
    for (int y = 0; y < frame->h; ++y) {
        differing += std::memcmp(static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                                 static_cast<std::uint8_t*>(frame->pixels) + y * frame->pitch, frame->w * 4) != 0;
    }
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(rgba);
    std::remove(path.c_str());
}

} // namespace
} // namespace render_test
