// Geometry reaching millions of pixels past the frame (a scene scaled up a hundred thousand times by
// a host's view scale) is drawn by the software renderer as the part the frame shows: no crash, every
// pixel covered, colours where they belong.

#include "RenderTestSupport.h"

#include <cmath>

#include "platform/render/Renderer.h"

namespace {

using platform::Vertex;
using namespace render_test;

constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr float kCentreX = kWidth / 2.0f;
constexpr float kCentreY = kHeight / 2.0f;

struct HugeQuad {
    const char* name;
    float degrees;     // turn of the quad about the frame's centre
    float halfLength;  // along the colour ramp, red at one end and blue at the other
    float halfHeight;  // across it: this is what reaches far away
    float narrowing;   // the far ends narrowed by this fraction: not a parallelogram any more
};

Color4B ramp(float f) {
    return {static_cast<std::uint8_t>(std::lround(255 * (1 - f))), 0,
            static_cast<std::uint8_t>(std::lround(255 * f)), 255};
}

class HugeQuads : public ::testing::TestWithParam<HugeQuad> {
protected:
    void SetUp() override {
        renderer_ = platform::OffscreenRenderer::create(kWidth, kHeight);
        ASSERT_TRUE(renderer_);
    }
    void TearDown() override {
        renderer_.reset();
        platform::AutoreleasePool::shared().drain();
    }

    // The quad's corners in world points: bottom-left, bottom-right, top-right, top-left of the quad
    // before it is turned, the ramp running from its left side to its right.
    void corners(const HugeQuad& q, Vertex (&out)[4], bool coloured) const {
        const float turn = q.degrees * 3.14159265f / 180;
        const float c = std::cos(turn), s = std::sin(turn);
        const float l = q.halfLength, h = q.halfHeight, far = q.halfLength * (1 - q.narrowing);
        const float local[4][2] = {{-l, -h}, {l, -h}, {far, h}, {-far, h}};
        for (int i = 0; i < 4; ++i) {
            const float x = local[i][0], y = local[i][1];
            const bool left = i == 0 || i == 3;
            out[i] = {{kCentreX + x * c - y * s, kCentreY + x * s + y * c},
                      coloured ? (left ? kRed : kBlue) : kWhite,
                      {left ? 0.0f : 1.0f, i < 2 ? 1.0f : 0.0f}};
        }
    }
    // Where pixel (x, y) (rows from the top) lies along the ramp, 0 to 1.
    static float rampAt(const HugeQuad& q, int x, int y) {
        const float turn = q.degrees * 3.14159265f / 180;
        const float dx = x + 0.5f - kCentreX, dy = (kHeight - y - 0.5f) - kCentreY;
        return (dx * std::cos(turn) + dy * std::sin(turn) + q.halfLength) / (2 * q.halfLength);
    }
    int uncovered() {
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (near(renderer_->pixel(x, y), kBlack, 8)) ++count;
        return count;
    }

    std::unique_ptr<platform::OffscreenRenderer> renderer_;
};

TEST_P(HugeQuads, PlainColourRampCoversTheFrameWithTheRightColours) {
    const HugeQuad& q = GetParam();
    Vertex quad[4];
    corners(q, quad, true);
    renderer_->beginFrame(kBlack);
    renderer_->drawQuad(nullptr, quad, platform::BlendMode::Normal);
    renderer_->endFrame();
    EXPECT_EQ(uncovered(), 0);
    if (q.narrowing != 0) return;  // its two triangles blend differently: only the cover is checked
    for (int y = 40; y < kHeight; y += 150)
        for (int x = 30; x < kWidth; x += 150) {
            const Color4B expected = ramp(rampAt(q, x, y));
            EXPECT_TRUE(near(renderer_->pixel(x, y), expected, 4))
                << "at " << x << "," << y << " got " << describe(renderer_->pixel(x, y)) << ", expected "
                << describe(expected);
        }
}

TEST_P(HugeQuads, PictureCoversTheFrame) {
    const HugeQuad& q = GetParam();
    platform::Texture* picture = solidTexture(16, 16, kGreen);
    picture->retain();
    Vertex quad[4];
    corners(q, quad, false);
    renderer_->beginFrame(kBlack);
    renderer_->drawQuad(picture, quad, platform::BlendMode::Normal);
    renderer_->endFrame();
    EXPECT_EQ(uncovered(), 0);
    EXPECT_TRUE(near(renderer_->pixel(kWidth / 2, kHeight / 2), kGreen, 8));
    picture->release();
}

INSTANTIATE_TEST_SUITE_P(Cases, HugeQuads,
                         ::testing::Values(HugeQuad{"upright", 0, 960, 4e6f, 0},
                                           HugeQuad{"uprightBeyondFloatSteps", 0, 960, 3e9f, 0},
                                           HugeQuad{"turned", 30, 900, 5e6f, 0},
                                           HugeQuad{"quarterTurned", 90, 700, 5e6f, 0},
                                           HugeQuad{"turnedFarAlongToo", 45, 2e6f, 2e6f, 0},
                                           HugeQuad{"narrowingToTheFarEnds", 20, 1500, 6e6f, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A particle system draws many quads in one call: a huge one among small ones, and a lone triangle
// reaching far away.
TEST(HugeGeometry, HugeQuadAmongSmallOnesAndAFarTriangle) {
    auto renderer = platform::OffscreenRenderer::create(kWidth, kHeight);
    ASSERT_TRUE(renderer);
    const Vertex vertices[] = {
        // A small red square at the bottom left, drawn after the huge one it is in front of.
        {{-4e6f, -4e6f}, kBlue, {0, 1}},
        {{4e6f, -4e6f}, kBlue, {1, 1}},
        {{4e6f, 4e6f}, kBlue, {1, 0}},
        {{-4e6f, 4e6f}, kBlue, {0, 0}},
        {{10, 10}, kRed, {0, 1}},
        {{60, 10}, kRed, {1, 1}},
        {{60, 60}, kRed, {1, 0}},
        {{10, 60}, kRed, {0, 0}},
        // A green triangle from the right edge's middle to seven million points above and below.
        {{900, 320}, kGreen, {0, 0}},
        {{7e6f, 7e6f}, kGreen, {0, 0}},
        {{7e6f, -7e6f}, kGreen, {0, 0}}};
    const int indices[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10};
    renderer->beginFrame(kBlack);
    renderer->drawTriangles(nullptr, vertices, 11, indices, 15, platform::BlendMode::Normal);
    renderer->endFrame();
    EXPECT_TRUE(near(renderer->pixel(480, 320), kBlue, 4)) << describe(renderer->pixel(480, 320));
    EXPECT_TRUE(near(renderer->pixel(35, kHeight - 35), kRed, 4))
        << describe(renderer->pixel(35, kHeight - 35));
    EXPECT_TRUE(near(renderer->pixel(950, 320), kGreen, 4)) << describe(renderer->pixel(950, 320));
    EXPECT_TRUE(near(renderer->pixel(905, 100), kBlue, 4)) << describe(renderer->pixel(905, 100));
}

}  // namespace

// Texture coordinates on a picture's far edge (1 exactly) that stay there across a whole quad, as a
// sprite squashed to a line of its picture and stretched over the frame gives: the software renderer
// samples the edge texel, never the row or column past the picture's pixels.
struct EdgeSample {
    const char* name;
    float u0, u1, v0, v1;
};

class EdgeSamples : public ::testing::TestWithParam<EdgeSample> {};

TEST_P(EdgeSamples, StayOnThePicturesLastTexels) {
    const EdgeSample& e = GetParam();
    auto renderer = platform::OffscreenRenderer::create(kWidth, kHeight);
    ASSERT_TRUE(renderer);
    // Big enough that its pixels end where the mapped memory does: a read past them faults.
    constexpr int kPictureWidth = 2048, kPictureHeight = 768;
    platform::Texture* picture = makeTexture(kPictureWidth, kPictureHeight, [](int x, int y) {
        return x == kPictureWidth - 1 || y == kPictureHeight - 1 ? kGreen : kRed;
    });
    picture->retain();
    const Vertex quad[4] = {{{-1, -1}, kWhite, {e.u0, e.v1}},
                            {{kWidth + 1.0f, -1}, kWhite, {e.u1, e.v1}},
                            {{kWidth + 1.0f, kHeight + 1.0f}, kWhite, {e.u1, e.v0}},
                            {{-1, kHeight + 1.0f}, kWhite, {e.u0, e.v0}}};
    renderer->beginFrame(kBlack);
    renderer->drawQuad(picture, quad, platform::BlendMode::Normal);
    renderer->endFrame();
    for (const auto& [x, y] : {std::pair{0, 0}, {kWidth / 2, kHeight / 2}, {kWidth - 1, kHeight - 1}})
        EXPECT_TRUE(near(renderer->pixel(x, y), kGreen, 8)) << describe(renderer->pixel(x, y)) << " at " << x << "," << y;
    picture->release();
    platform::AutoreleasePool::shared().drain();
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeSamples,
                         ::testing::Values(EdgeSample{"lastRow", 0.25f, 0.75f, 1, 1},
                                           EdgeSample{"lastColumn", 1, 1, 0, 1},
                                           EdgeSample{"lastTexel", 1, 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });
