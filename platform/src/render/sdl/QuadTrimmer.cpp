/*
 * Shrinks textured quads to the part of their picture that has ink, so transparent borders need
 * not be drawn. visibleBounds() finds the box of pixels with non-zero alpha, and trim() cuts a
 * quad's texture coordinates to that box and shifts its positions by the same linear map, so the
 * visible picture stays where it was. Quads that are not plain upright cuts of the texture in a
 * single colour are left alone. The quad is modified only when the outcome is Trimmed.
 */
#include "QuadTrimmer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

const std::uint8_t* row(const SDL_Surface* pixels, int y) {
    return static_cast<const std::uint8_t*>(pixels->pixels) + static_cast<std::size_t>(y) * pixels->pitch;
}

// Checks columns from `from` up to but not including `to`, taking alpha to be the fourth byte of
// each pixel.
bool rowVisible(const SDL_Surface* pixels, int y, int from, int to) {
    const std::uint8_t* texels = row(pixels, y);
    for (int x = from; x < to; ++x)
        if (texels[x * 4 + 3] != 0) return true;
    return false;
}

bool sameColour(const Color4B& a, const Color4B& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The linear map of texture coordinates to positions that the quad's first three corners set.
struct UvToPosition {
    float a, b, c, d;  // position delta = (a * du + b * dv, c * du + d * dv)
    Vec2 apply(Vec2 uvDelta) const { return {a * uvDelta.x + b * uvDelta.y, c * uvDelta.x + d * uvDelta.y}; }
};

// Solves for the map from two edges. Texture corners (0,0), (1,0), (1,1) at positions (0,0),
// (100,0), (100,50) give a = 100, d = 50 and b = c = 0.
bool solveMap(const Vertex (&quad)[4], UvToPosition& map) {
    const Vec2 d1 = quad[1].texCoord - quad[0].texCoord, d2 = quad[2].texCoord - quad[0].texCoord;
    const Vec2 e1 = quad[1].position - quad[0].position, e2 = quad[2].position - quad[0].position;
    const float det = d1.x * d2.y - d2.x * d1.y;
    // The three texture corners lie on one line, so no map can be derived and the division below
    // would fail.
    if (std::fabs(det) < 1e-12f) return false;
    // [e1 e2] * inverse([d1 d2])
    map = {(e1.x * d2.y - e2.x * d1.y) / det, (e2.x * d1.x - e1.x * d2.x) / det,
           (e1.y * d2.y - e2.y * d1.y) / det, (e2.y * d1.x - e1.y * d2.x) / det};
    // The fourth corner must follow the same map: the quad is a parallelogram.
    const Vec2 expected = quad[0].position + map.apply(quad[3].texCoord - quad[0].texCoord);
    const Vec2 actual = quad[3].position;
    const float size = std::fabs(e1.x) + std::fabs(e1.y) + std::fabs(e2.x) + std::fabs(e2.y);
    // The tolerance grows with the quad to absorb float rounding: edges adding up to 250 allow an
    // error of 0.251.
    return std::fabs(expected.x - actual.x) + std::fabs(expected.y - actual.y) <= 1e-3f * size + 1e-3f;
}

} // namespace

QuadTrimmer::Bounds QuadTrimmer::visibleBounds(const SDL_Surface* pixels) {
    Bounds bounds;
    if (!pixels || pixels->w <= 0 || pixels->h <= 0 || pixels->format->BytesPerPixel != 4) return bounds;
    const int width = pixels->w, height = pixels->h;
    int top = 0;
    while (top < height && !rowVisible(pixels, top, 0, width)) ++top;
    if (top == height) return bounds;
    // The search upwards needs no limit of its own, because row `top` is known to hold ink.
    int bottom = height;
    while (!rowVisible(pixels, bottom - 1, 0, width)) --bottom;
    // These only move outwards, so each row is searched only where it could widen the box. After
    // ink in columns 10 to 19, left is 10 and right is 20, and the next row checks columns 0 to 9
    // and those from 20 on.
    int left = width, right = 0;
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* texels = row(pixels, y);
        for (int x = 0; x < left; ++x)
            if (texels[x * 4 + 3] != 0) {
                left = x;
                break;
            }
        for (int x = width - 1; x >= right; --x)
            if (texels[x * 4 + 3] != 0) {
                right = x + 1;
                break;
            }
    }
    // Right and bottom are exclusive, one past the last column and row with ink.
    return {left, top, right, bottom};
}

QuadTrimmer::Outcome QuadTrimmer::trim(Vertex (&quad)[4], const Bounds& visible, int width, int height) {
    if (width <= 0 || height <= 0) return Outcome::Unchanged;
    float uMin = quad[0].texCoord.x, uMax = uMin, vMin = quad[0].texCoord.y, vMax = vMin;
    for (const Vertex& corner : quad) {
        uMin = std::min(uMin, corner.texCoord.x);
        uMax = std::max(uMax, corner.texCoord.x);
        vMin = std::min(vMin, corner.texCoord.y);
        vMax = std::max(vMax, corner.texCoord.y);
        // With differing corner colours, moving a corner without recomputing its colour would
        // shift the gradient.
        if (!sameColour(corner.color, quad[0].color)) return Outcome::Unchanged;
    }
    if (uMax <= uMin || vMax <= vMin) return Outcome::Unchanged;
    // Each corner on a corner of the upright rectangle, the four corners all different.
    int cornersSeen = 0;
    for (const Vertex& corner : quad) {
        // Exact comparison works because the limits are copies of the corners' own values.
        const bool onU = corner.texCoord.x == uMin || corner.texCoord.x == uMax;
        const bool onV = corner.texCoord.y == vMin || corner.texCoord.y == vMax;
        if (!onU || !onV) return Outcome::Unchanged;
        // One bit for each corner of the rectangle: (uMax, vMin) sets 1 << 1. All four bits give
        // 0xF, while two quad corners on the same spot leave a gap.
        cornersSeen |= 1 << ((corner.texCoord.x == uMax ? 1 : 0) + (corner.texCoord.y == vMax ? 2 : 0));
    }
    if (cornersSeen != 0xF) return Outcome::Unchanged;
    // Tested after the shape checks, so an unusual quad stays Unchanged even if the picture is
    // empty.
    if (visible.empty()) return Outcome::Invisible;

    // The margin keeps some texels round the ink, as linear filtering blends in neighbours. Taking
    // the larger of the two keeps the quad from growing beyond its own cut of the texture.
    const float keptUMin = std::max(uMin, static_cast<float>(visible.left - kMargin) / width);
    const float keptUMax = std::min(uMax, static_cast<float>(visible.right + kMargin) / width);
    const float keptVMin = std::max(vMin, static_cast<float>(visible.top - kMargin) / height);
    const float keptVMax = std::min(vMax, static_cast<float>(visible.bottom + kMargin) / height);
    // The quad's cut of the texture does not meet the ink box at all.
    if (keptUMin >= keptUMax || keptVMin >= keptVMax) return Outcome::Invisible;
    if (keptUMin == uMin && keptUMax == uMax && keptVMin == vMin && keptVMax == vMax) return Outcome::Unchanged;

    UvToPosition map{};
    // Solved before any corner moves, as the map is derived from the original corners.
    if (!solveMap(quad, map)) return Outcome::Unchanged;
    for (Vertex& corner : quad) {
        // Moved from its own place, so a corner that keeps its texture coordinate keeps its position.
        const Vec2 kept{corner.texCoord.x == uMin ? keptUMin : keptUMax, corner.texCoord.y == vMin ? keptVMin : keptVMax};
        if (kept.x != corner.texCoord.x || kept.y != corner.texCoord.y) {
            // The position goes first, since the shift is measured from the old texture
            // coordinate. With 100 units of position per unit of u, going from u = 0 to 0.2 moves
            // the corner by 20.
            corner.position = corner.position + map.apply(kept - corner.texCoord);
            corner.texCoord = kept;
        }
    }
    return Outcome::Trimmed;
}

} // namespace platform
