// Pictures that cover most of a large frame must come out whole on the software renderer, which on
// its own draws a wrapped copy (or crashes) once a triangle grows past about half a million pixels.

#include "RenderTestSupport.h"

#include "platform/render/Renderer.h"

namespace {

using platform::Vertex;
using namespace render_test;

struct Frame {
    int width;
    int height;
    float skew;  // a slant keeps the quad from being copied as a plain rectangle
};

class LargeTriangles : public ::testing::TestWithParam<Frame> {};

TEST_P(LargeTriangles, FullFramePictureKeepsItsHalves) {
    const Frame frame = GetParam();
    auto renderer = platform::OffscreenRenderer::create(frame.width, frame.height);
    ASSERT_TRUE(renderer);
    // Left half red, right half blue, so a wrapped or shifted copy shows the wrong colour.
    platform::Texture* picture = makeTexture(1024, 768, [](int x, int) { return x < 512 ? kRed : kBlue; });
    picture->retain();

    const float w = static_cast<float>(frame.width), h = static_cast<float>(frame.height);
    const Vertex corners[4] = {{{0, 0}, kWhite, {0, 1}},
                               {{w, 0}, kWhite, {1, 1}},
                               {{w + frame.skew, h}, kWhite, {1, 0}},
                               {{frame.skew, h}, kWhite, {0, 0}}};
    renderer->beginFrame(kBlack);
    renderer->drawQuad(picture, corners, platform::BlendMode::Normal);
    renderer->endFrame();

    // Sample along both diagonals, where the two triangles of the quad meet.
    for (float f : {0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f}) {
        const int y = static_cast<int>(h * f);
        const float rowSkew = frame.skew * (1 - f);  // pixel rows run from the top
        const int x = static_cast<int>(w * f + rowSkew);
        const Color4B expected = (x - rowSkew) < w / 2 ? kRed : kBlue;
        EXPECT_TRUE(near(renderer->pixel(x, y), expected, 8))
            << "at " << x << "," << y << " got " << describe(renderer->pixel(x, y));
        const int xMirror = static_cast<int>(w * (1 - f) + rowSkew);
        const Color4B expectedMirror = (xMirror - rowSkew) < w / 2 ? kRed : kBlue;
        EXPECT_TRUE(near(renderer->pixel(xMirror, y), expectedMirror, 8))
            << "at " << xMirror << "," << y << " got " << describe(renderer->pixel(xMirror, y));
    }
    picture->release();
    platform::AutoreleasePool::shared().drain();
}

INSTANTIATE_TEST_SUITE_P(Frames, LargeTriangles,
                         ::testing::Values(Frame{960, 640, 0}, Frame{960, 640, 5}, Frame{1920, 1080, 3},
                                           Frame{2048, 1536, 0}));

} // namespace

namespace {

// Two equally long longest edges (an isosceles triangle, as the pieces of a square often are) must
// still be cut and finish.
TEST(LargeTriangles, EqualLongestEdgesAreCutAndFinish) {
    auto renderer = platform::OffscreenRenderer::create(960, 1280);
    ASSERT_TRUE(renderer);
    platform::Texture* picture = solidTexture(64, 64, kGreen);
    picture->retain();
    const platform::Vertex corners[3] = {{{80, 40}, kWhite, {0, 1}}, {{880, 40}, kWhite, {1, 1}},
                                         {{480, 1240}, kWhite, {0.5f, 0}}};
    const int indices[3] = {0, 1, 2};
    renderer->beginFrame(kBlack);
    renderer->drawTriangles(picture, corners, 3, indices, 3, platform::BlendMode::Normal);
    renderer->endFrame();
    EXPECT_TRUE(near(renderer->pixel(480, 640), kGreen, 8)) << describe(renderer->pixel(480, 640));
    EXPECT_TRUE(near(renderer->pixel(100, 200), kBlack, 8)) << describe(renderer->pixel(100, 200));
    picture->release();
    platform::AutoreleasePool::shared().drain();
}

} // namespace

namespace {

// A wide opaque picture cut into pieces leaves no pinholes where its two triangles meet: pieces share
// their corners (a piece ending in the middle of a neighbour's edge lets the background through).
TEST(LargeTriangles, CutPicturesLeaveNoPinholes) {
    auto renderer = platform::OffscreenRenderer::create(960, 640);
    ASSERT_TRUE(renderer);
    renderer->setView(2, {0, 0});
    platform::Texture* picture = solidTexture(64, 64, kWhite);
    picture->retain();
    for (float left : {-9.6f, -0.3f, 0.0f, 5.3f}) {
        const float bottom = 145.833f, width = 960, height = 91.667f;
        const platform::Vertex corners[4] = {{{left, bottom}, kWhite, {0, 1}},
                                             {{left + width, bottom}, kWhite, {1, 1}},
                                             {{left + width, bottom + height}, kWhite, {1, 0}},
                                             {{left, bottom + height}, kWhite, {0, 0}}};
        renderer->beginFrame(kRed);
        renderer->drawQuad(picture, corners, platform::BlendMode::Normal);
        renderer->endFrame();
        int holes = 0;
        // The rows well inside the picture, in pixels from the top (points times two, y down).
        const int top = static_cast<int>(640 - (bottom + height) * 2) + 2;
        const int lowest = static_cast<int>(640 - bottom * 2) - 2;
        const int leftmost = std::max(0, static_cast<int>(left * 2) + 2);
        for (int y = top; y < lowest; ++y)
            for (int x = leftmost; x < 940; ++x)
                if (near(renderer->pixel(x, y), kRed, 8)) ++holes;
        EXPECT_EQ(holes, 0) << "picture at x = " << left;
    }
    picture->release();
    platform::AutoreleasePool::shared().drain();
}

} // namespace
