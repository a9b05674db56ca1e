// Cutting triangles and quads to the target's rectangle before SDL sees them: what is kept, how its
// colour and texture coordinates follow, and that shared edges are cut at the same points.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "TriangleClipper.h"

namespace {

using platform::ClipBounds;
using platform::TriangleClipper;

constexpr ClipBounds kBounds{0, 0, 100, 100};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

SDL_Vertex corner(float x, float y, float u, float v, Uint8 red) {
    return {{x, y}, {red, 0, 0, 255}, {u, v}};
}

double polygonArea(const SDL_Vertex* p, int count) {
    double twice = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint a = p[i].position, b = p[(i + 1) % count].position;
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return twice / 2;
}

struct TriangleCase {
    const char* name;
    SDL_FPoint a, b, c;
    int corners;      // of the kept polygon
    double keptArea;  // its area (with the triangle's winding)
};

class ClipTriangle : public ::testing::TestWithParam<TriangleCase> {};

// The corners carry texture coordinates (0, 0), (1, 0), (0, 1) and red 0, 255, 0: at any kept point
// both must be what the triangle has there, its barycentric blend.
TEST_P(ClipTriangle, KeepsThePartInsideWithItsColourAndTextureCoordinates) {
    const TriangleCase& c = GetParam();
    const SDL_Vertex a = corner(c.a.x, c.a.y, 0, 0, 0), b = corner(c.b.x, c.b.y, 1, 0, 255),
                     d = corner(c.c.x, c.c.y, 0, 1, 0);
    SDL_Vertex out[TriangleClipper::kMaxCorners];
    const int count = TriangleClipper::clipTriangle(a, b, d, kBounds, out);
    ASSERT_EQ(count, c.corners);
    EXPECT_NEAR(polygonArea(out, count), c.keptArea, 1e-2 * std::max(1.0, std::fabs(c.keptArea)) + 1e-3);

    const double e1x = double(c.b.x) - c.a.x, e1y = double(c.b.y) - c.a.y;
    const double e2x = double(c.c.x) - c.a.x, e2y = double(c.c.y) - c.a.y;
    const double det = e1x * e2y - e1y * e2x;
    for (int i = 0; i < count; ++i) {
        const SDL_Vertex& v = out[i];
        EXPECT_TRUE(kBounds.contains(v.position)) << v.position.x << ", " << v.position.y;
        if (det == 0) continue;
        const double dx = double(v.position.x) - c.a.x, dy = double(v.position.y) - c.a.y;
        const double s = (dx * e2y - dy * e2x) / det, t = (e1x * dy - e1y * dx) / det;
        EXPECT_NEAR(v.tex_coord.x, s, 1e-4) << "corner " << i;
        EXPECT_NEAR(v.tex_coord.y, t, 1e-4) << "corner " << i;
        EXPECT_NEAR(v.color.r, 255 * s, 1.0) << "corner " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipTriangle,
    ::testing::Values(TriangleCase{"inside", {10, 10}, {90, 10}, {50, 90}, 3, 3200},
                      TriangleCase{"insideReversedWinding", {10, 10}, {50, 90}, {90, 10}, 3, -3200},
                      TriangleCase{"touchingTheEdgesFromInside", {0, 0}, {100, 0}, {0, 100}, 3, 5000},
                      TriangleCase{"outsideToTheLeft", {-50, 10}, {-10, 10}, {-30, 90}, 0, 0},
                      TriangleCase{"outsideBelow", {10, 110}, {90, 110}, {50, 190}, 0, 0},
                      // Its box overlaps the rectangle's, the triangle itself passes by the corner.
                      TriangleCase{"outsideNearACorner", {-10, 30}, {30, -10}, {-10, -10}, 3, -200},
                      TriangleCase{"cutByOneSide", {-50, 50}, {50, 20}, {50, 80}, 4, 2250},
                      TriangleCase{"cutByTwoSides", {-20, -20}, {60, -20}, {-20, 60}, 3, 800},
                      TriangleCase{"cuttingOneCornerOff", {-100, -100}, {260, -100}, {-100, 260}, 5, 9200},
                      TriangleCase{
                          "coveringTheRectangle", {-1000, -1000}, {3000, -1000}, {-1000, 3000}, 4, 10000},
                      // The frame that crashed SDL: a corner six hundred thousand pixels above the top.
                      TriangleCase{"hugeCornerAbove", {20, -618060}, {80, 60}, {20, 60}, 4, 3599.8253},
                      TriangleCase{"hugeEverywhere", {-3e9f, -3e9f}, {3e9f, -3e9f}, {0, 3e9f}, 4, 10000},
                      TriangleCase{"farAway", {1e8f, 1e8f}, {1e8f + 5, 1e8f}, {1e8f, 1e8f + 5}, 0, 0},
                      TriangleCase{"collinearAcross", {-50, 50}, {50, 50}, {150, 50}, 0, 0},
                      TriangleCase{"aPoint", {50, 50}, {50, 50}, {50, 50}, 0, 0},
                      TriangleCase{"notANumber", {kNaN, 50}, {50, 20}, {50, 80}, 0, 0},
                      TriangleCase{"infinite", {-kInf, 50}, {50, 20}, {50, 80}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A quad drawn as two triangles, far larger than the frame and turned: the points where the two
// cut their shared diagonal must be the same to the bit, or a seam of background shows.
TEST(ClipTriangle, SharedEdgeIsCutAtTheSamePointsFromBothSides) {
    const SDL_Vertex p0 = corner(-4e6f, 37, 0, 1, 0), p1 = corner(60, -3.3e6f, 1, 1, 90),
                     p2 = corner(4.1e6f, 71, 1, 0, 180), p3 = corner(13, 3.7e6f, 0, 0, 255);
    SDL_Vertex first[TriangleClipper::kMaxCorners], second[TriangleClipper::kMaxCorners];
    const int n1 = TriangleClipper::clipTriangle(p0, p1, p2, kBounds, first);
    const int n2 = TriangleClipper::clipTriangle(p0, p2, p3, kBounds, second);
    ASSERT_GE(n1, 3);
    ASSERT_GE(n2, 3);
    EXPECT_NEAR(polygonArea(first, n1) + polygonArea(second, n2), 10000, 1e-2);
    auto onDiagonal = [&](const SDL_Vertex& v) {
        const double dx = double(p2.position.x) - p0.position.x, dy = double(p2.position.y) - p0.position.y;
        const double off =
            (double(v.position.x) - p0.position.x) * dy - (double(v.position.y) - p0.position.y) * dx;
        return std::fabs(off) / std::hypot(dx, dy) < 1e-3;
    };
    std::vector<const SDL_Vertex*> cutsOfFirst;
    for (int i = 0; i < n1; ++i)
        if (onDiagonal(first[i])) cutsOfFirst.push_back(&first[i]);
    ASSERT_EQ(cutsOfFirst.size(), 2u);
    for (const SDL_Vertex* cut : cutsOfFirst) {
        bool same = false;
        for (int i = 0; i < n2; ++i)
            same =
                same || (second[i].position.x == cut->position.x && second[i].position.y == cut->position.y &&
                         second[i].tex_coord.x == cut->tex_coord.x &&
                         second[i].tex_coord.y == cut->tex_coord.y && second[i].color.r == cut->color.r);
        EXPECT_TRUE(same) << "cut at " << cut->position.x << ", " << cut->position.y;
    }
}

struct QuadCase {
    const char* name;
    SDL_FPoint corners[4];
    TriangleClipper::QuadPart part;
};

class NarrowQuad : public ::testing::TestWithParam<QuadCase> {};

// Corners carry texture coordinates (0, 1), (1, 1), (1, 0), (0, 0) (a sprite's) and red growing
// along the first side.
TEST_P(NarrowQuad, KeepsAQuadCoveringWhatIsShown) {
    const QuadCase& c = GetParam();
    SDL_Vertex quad[4] = {
        corner(c.corners[0].x, c.corners[0].y, 0, 1, 0), corner(c.corners[1].x, c.corners[1].y, 1, 1, 255),
        corner(c.corners[2].x, c.corners[2].y, 1, 0, 255), corner(c.corners[3].x, c.corners[3].y, 0, 0, 0)};
    const SDL_Vertex original[4] = {quad[0], quad[1], quad[2], quad[3]};
    ASSERT_EQ(TriangleClipper::narrowQuad(quad, kBounds), c.part);
    if (c.part != TriangleClipper::QuadPart::Narrowed) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(std::memcmp(&quad[i], &original[i], sizeof(SDL_Vertex)), 0);  // left alone
        return;
    }
    // Still a parallelogram of the same winding, within a frame's reach of the rectangle.
    const ClipBounds reach = kBounds.grown(100, 100);
    for (const SDL_Vertex& v : quad)
        EXPECT_TRUE(reach.contains(v.position)) << v.position.x << ", " << v.position.y;
    EXPECT_GT(polygonArea(quad, 4) * polygonArea(original, 4), 0);
    // Every shown point of the original is inside the narrowed quad: the rectangle's corners, when the
    // original covers them, and the points where its own sides cross the rectangle.
    auto insideNarrowed = [&](double x, double y) {
        for (int i = 0; i < 4; ++i) {
            const SDL_FPoint a = quad[i].position, b = quad[(i + 1) % 4].position;
            const double side = (double(b.x) - a.x) * (y - a.y) - (double(b.y) - a.y) * (x - a.x);
            if (side * polygonArea(quad, 4) < -1e-3 * std::hypot(double(b.x) - a.x, double(b.y) - a.y))
                return false;
        }
        return true;
    };
    for (float y = 0; y <= 100; y += 12.5f)
        for (float x = 0; x <= 100; x += 12.5f) {
            SDL_Vertex probe[TriangleClipper::kMaxCorners];
            const ClipBounds dot{x, y, x, y};
            const bool shown =
                TriangleClipper::clipTriangle(original[0], original[1], original[2], dot, probe) > 0 ||
                TriangleClipper::clipTriangle(original[0], original[2], original[3], dot, probe) > 0;
            if (shown) {
                EXPECT_TRUE(insideNarrowed(x, y)) << x << ", " << y;
            }
        }
    // The narrowed corners carry what the original had at their place (u and red grow along it).
    for (const SDL_Vertex& v : quad) EXPECT_NEAR(v.color.r, 255 * v.tex_coord.x, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NarrowQuad,
    ::testing::Values(
        QuadCase{"uprightHuge",
                 {{-5e6f, 3e6f}, {6e6f, 3e6f}, {6e6f, -4e6f}, {-5e6f, -4e6f}},
                 TriangleClipper::QuadPart::Narrowed},
        QuadCase{"turnedHuge",
                 {{50, 5e6f + 50}, {5e6f + 50, 50}, {50, 50 - 5e6f}, {50 - 5e6f, 50}},
                 TriangleClipper::QuadPart::Narrowed},
        QuadCase{"hugeWithOneSideInside",
                 {{-5e6f, 160}, {40, 160}, {40, -5e6f}, {-5e6f, -5e6f}},
                 TriangleClipper::QuadPart::Narrowed},
        QuadCase{"hugeSlantedStrip",
                 {{-5e6f, 20}, {5e6f, 60}, {5e6f, 70}, {-5e6f, 30}},
                 TriangleClipper::QuadPart::Narrowed},
        QuadCase{"outside",
                 {{200, 200}, {300, 200}, {300, 100.5f}, {200, 100.5f}},
                 TriangleClipper::QuadPart::Hidden},
        QuadCase{"hugeButPassingBy",
                 {{-5e6f, -5e6f - 10}, {5e6f, 5e6f - 10 - 1e7f}, {5e6f, 5e6f - 5 - 1e7f}, {-5e6f, -5e6f - 5}},
                 TriangleClipper::QuadPart::Hidden},
        QuadCase{
            "flat", {{-5e6f, 50}, {5e6f, 50}, {6e6f, 50}, {-4e6f, 50}}, TriangleClipper::QuadPart::Hidden},
        QuadCase{
            "notANumber", {{kNaN, 0}, {5e6f, 0}, {5e6f, 90}, {0, 90}}, TriangleClipper::QuadPart::Hidden},
        QuadCase{"trapezoid",
                 {{-5e6f, 0}, {5e6f, 0}, {100, 90}, {0, 90}},
                 TriangleClipper::QuadPart::NotAParallelogram}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
