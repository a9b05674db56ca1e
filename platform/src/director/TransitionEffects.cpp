/*
 * Draws one frame of a scene change for a progress t. The effects hold only settings and work out
 * the whole frame from t, so no frame depends on the one before. Some draw the live scenes through
 * a moving, scaling or turning transform. Others take a picture of a scene and place pieces of it
 * as quads or triangles, mostly over the new scene drawn first. The painter supplies the scenes,
 * the window and the drawing calls; the helpers at the top supply tiles, delays and time slices.
 */
#include "TransitionEffects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "TransitionPainter.h"
#include "platform/render/ProgressGeometry.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

constexpr float kPi = 3.14159265f;

// The corners of a rectangle in the order of TransitionPainter::drawCanvasQuad.
void cornersOf(const Rect& r, Vec2 (&corners)[4]) {
    corners[0] = {r.minX(), r.minY()};
    corners[1] = {r.maxX(), r.minY()};
    corners[2] = {r.maxX(), r.maxY()};
    corners[3] = {r.minX(), r.maxY()};
}

// The edges of a tile.
struct TileEdges {
    float x0, x1, y0, y1;
    Rect rect() const { return {x0, y0, x1 - x0, y1 - y0}; }
};

// The window cut into columns x rows tiles.
struct TileGrid {
    // Both counts divide the window, so they must be above zero. A 480 x 320 window cut 12 x 8 has
    // tiles of 40 x 40.
    TileGrid(const Rect& area, int columnCount, int rowCount)
        : window(area),
          columns(columnCount),
          rows(rowCount),
          w(area.size.width / columnCount),
          h(area.size.height / rowCount) {}
    // Tile (i, j) from the bottom-left. Its edges come from the same sums as its neighbours', so that
    // whole tiles meet without seams.
    TileEdges tile(int i, int j) const {
        return {window.minX() + i * w, window.minX() + (i + 1) * w, window.minY() + j * h,
                window.minY() + (j + 1) * h};
    }

    Rect window;
    int columns;
    int rows;
    float w;
    float h;
};

// When a tile starts to go, from 0 (first) to 1 (last), for its centre in window fractions.
float delayOf(TileOrder order, float x, float y) {
    // y grows upwards, so a centre at (0.75, 0.75) gets 0.25 from FromTopRight and goes early, but
    // 0.75 from FromBottomLeft and goes late.
    switch (order) {
        case TileOrder::FromTopRight:
            return 1 - (x + y) / 2;
        case TileOrder::FromBottomLeft:
            return (x + y) / 2;
        case TileOrder::FromTop:
            return 1 - y;
        case TileOrder::FromBottom:
            return y;
    }
    return 0;
}

constexpr int kSwitchOffColumns = 12;
constexpr int kSwitchOffRows = 8;

// The same shuffled order every time (a transition must look the same on every run).
const std::array<int, kSwitchOffColumns * kSwitchOffRows>& switchOffOrder() {
    static const auto order = [] {
        std::array<int, kSwitchOffColumns * kSwitchOffRows> tiles{};
        std::iota(tiles.begin(), tiles.end(), 0);
        // The fixed seed makes the order repeatable. It must not be zero, because the shifts and
        // xors below would then yield zero for ever.
        std::uint32_t state = 0x2545F491u;
        // Shuffles from the back: slot i swaps with a slot from 0 to i, itself included, so the
        // array still holds every tile number exactly once.
        for (std::size_t i = tiles.size() - 1; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            std::swap(tiles[i], tiles[state % (i + 1)]);
        }
        return tiles;
    }();
    return order;
}

// Progress within the slice from..to, held at 0 before it and at 1 after it; to must be greater
// than from. For the slice 0.25..0.5, t = 0.375 gives 0.5.
float phase(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.0f, 1.0f); }

} // namespace

void CrossFadeEffect::draw(TransitionPainter& paint, float t) const {
    Canvas* old = paint.drawNewSceneUnderPictureOfOld();
    const Rect window = paint.windowRect();
    Vec2 corners[4];
    cornersOf(window, corners);
    // Adding 0.5 rounds to the nearest step, as the cast cuts off the fraction. At t = 1 the
    // opacity is 0 and drawCanvasQuad returns without drawing.
    paint.drawCanvasQuad(old, window, corners, static_cast<std::uint8_t>((1 - t) * 255 + 0.5f));
}

void FadeEffect::draw(TransitionPainter& paint, float t) const {
    const bool leaving = t < 0.5f;
    paint.drawScene(leaving ? paint.outScene() : paint.inScene());
    // Both branches reach 1 at t = 0.5, so the scenes are exchanged under full black. At t = 0.25
    // darkness is 0.5 and the alpha is 128.
    const float darkness = leaving ? t * 2 : (1 - t) * 2;
    paint.fillWindow({0, 0, 0, static_cast<std::uint8_t>(darkness * 255 + 0.5f)});
}

void TilesEffect::draw(TransitionPainter& paint, float t) const {
    Canvas* old = paint.drawNewSceneUnderPictureOfOld();
    const TileGrid grid(paint.windowRect(), columns, rows);
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const float delay = delayOf(order, (i + 0.5f) / columns, (j + 0.5f) / rows);
            // A tile shrinks for 0.4 of the time and starts at most 0.6 in, so even a delay of 1
            // ends by t = 1. With delay 0.5 it runs from 0.3 to 0.7, and at t = 0.5 gone is 0.5.
            const float gone = std::clamp((t - delay * 0.6f) / 0.4f, 0.0f, 1.0f);
            if (gone >= 1) continue;
            const TileEdges tile = grid.tile(i, j);
            // Half of the loss is taken from each side, so the tile shrinks towards its centre.
            // With gone at 0.5, a quarter goes from each end and half the size remains.
            const float keepX = shrinkWidth ? gone / 2 : 0;
            const float keepY = gone / 2;
            const float left = tile.x0 + (tile.x1 - tile.x0) * keepX,
                        right = tile.x1 - (tile.x1 - tile.x0) * keepX;
            const float bottom = tile.y0 + (tile.y1 - tile.y0) * keepY,
                        top = tile.y1 - (tile.y1 - tile.y0) * keepY;
            const Vec2 corners[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
            // The source stays the whole tile while the corners close in, so its picture is
            // squeezed rather than cropped.
            paint.drawCanvasQuad(old, tile.rect(), corners);
        }
    }
}

void TurnOffTilesEffect::draw(TransitionPainter& paint, float t) const {
    Canvas* old = paint.drawNewSceneUnderPictureOfOld();
    const TileGrid grid(paint.windowRect(), kSwitchOffColumns, kSwitchOffRows);
    const auto& order = switchOffOrder();
    // Counts the tiles already off. Of 96 tiles, 48 are off at t = 0.5 and all of them at t = 1,
    // when the loop does not run.
    const auto off = static_cast<std::size_t>(t * order.size());
    for (std::size_t k = off; k < order.size(); ++k) {
        // Tile numbers run along the rows from the bottom-left: number 30 is column 6, row 2.
        const TileEdges tile = grid.tile(order[k] % kSwitchOffColumns, order[k] / kSwitchOffColumns);
        const Vec2 corners[4] = {
            {tile.x0, tile.y0}, {tile.x1, tile.y0}, {tile.x1, tile.y1}, {tile.x0, tile.y1}};
        paint.drawCanvasQuad(old, tile.rect(), corners);
    }
}

void FlipEffect::draw(TransitionPainter& paint, float t) const {
    // The sine is 0 at both ends and 1 in the middle, so the picture is at full size at t = 0 and
    // t = 1 and at half size at t = 0.5.
    const float scale = zoom ? 1 - 0.5f * std::sin(t * kPi) : 1;
    const bool firstHalf = t < 0.5f;
    Canvas* picture = paint.capture(firstHalf ? paint.outScene() : paint.inScene());
    // The old scene turns from 0 towards 90 degrees and the new one from -90 to 0, so the exchange
    // happens edge on, where nothing is drawn. At t = 0.75 the angle is -45.
    const float degrees = firstHalf ? t * 180 : (t - 0.5f) * 180 - 90;
    paint.drawCanvasTurned(picture, paint.windowRect(), degrees,
                           firstHalf ? outAboutVertical : inAboutVertical, scale);
}

// Quarters: the old scene shrinks to half, jumps off to the left; the new one jumps in from the
// right at half size, then grows.
void JumpZoomEffect::draw(TransitionPainter& paint, float t) const {
    const Rect window = paint.windowRect();
    const Vec2 centre{window.midX(), window.midY()};
    // An arc that starts and ends at height 0 and peaks at a quarter of the window's height: 80
    // for a height of 320.
    auto hop = [&](float f) { return window.size.height / 4 * std::sin(f * kPi); };
    if (t < 0.5f) {
        // The two slices do not overlap: jump stays 0 until shrink has reached 1, so the scene
        // leaves at half size.
        const float shrink = phase(t, 0, 0.25f);
        const float jump = phase(t, 0.25f, 0.5f);
        paint.drawScene(paint.outScene(),
                        TransitionPainter::aboutPoint(centre, 1 - 0.5f * shrink, 0,
                                                      {-window.size.width * jump, hop(jump)}));
        return;
    }
    const float jump = phase(t, 0.5f, 0.75f);
    const float grow = phase(t, 0.75f, 1);
    // At t = 0.5 the scene is at half scale, a full window width to the right. It lands in the
    // centre at t = 0.75, and only then does grow leave 0.
    paint.drawScene(paint.inScene(),
                    TransitionPainter::aboutPoint(centre, 0.5f + 0.5f * grow, 0,
                                                  {window.size.width * (1 - jump), hop(jump)}));
}

void MoveInEffect::draw(TransitionPainter& paint, float t) const {
    const Rect window = paint.windowRect();
    // The direction becomes a distance of one window: (0, -1) in a 480 x 320 window starts the new
    // scene at (0, -320).
    const Vec2 start{from.x * window.size.width, from.y * window.size.height};
    const float moved = TransitionPainter::easeOut(t);
    const Vec2 inOffset = start * (1 - moved);
    // With push the scenes stay exactly one window apart, so they move as one sheet. With start
    // (0, -320) and moved 0.25, the new scene is at (0, -240) and the old one at (0, 80).
    const Vec2 outOffset = push ? inOffset - start : Vec2();
    paint.drawScene(paint.outScene(), TransitionPainter::aboutPoint({}, 1, 0, outOffset));
    paint.drawScene(paint.inScene(), TransitionPainter::aboutPoint({}, 1, 0, inOffset));
}

// The fold runs down from the top and left across the page: the part of the old scene right of the
// fold is turned over onto its left (its back shown darker), uncovering the new scene.
void PageTurnEffect::draw(TransitionPainter& paint, float t) const {
    Canvas* page = paint.drawNewSceneUnderPictureOfOld();
    const Rect window = paint.windowRect();
    const float fold = window.minX() + window.size.width * (1 - t);
    // Zero at both ends and 0.15 of the width at t = 0.5, so the page starts and finishes with an
    // upright fold. In a 480-wide window at t = 0.25 the fold is at 360 and lean is 54.
    const float lean = window.size.width * 0.15f * (1 - t) * t * 4;  // the fold leans while it travels
    // The page that still lies flat: left of the fold (which leans at the top).
    const Rect flat(window.minX(), window.minY(), fold - window.minX(), window.size.height);
    if (flat.size.width > 0) {
        // The bottom end of the fold is moved right by lean and the top end left by it; in the
        // example above they lie at 414 and 306.
        const Vec2 corners[4] = {{flat.minX(), flat.minY()},
                                 {fold + lean, flat.minY()},
                                 {fold - lean, flat.maxY()},
                                 {flat.minX(), flat.maxY()}};
        paint.drawCanvasQuad(page, flat, corners);
    }
    // The turned part, mirrored about the fold.
    const float turnedWidth = window.maxX() - fold;
    // At t = 0 nothing is turned yet, so the flat part is the whole picture.
    if (turnedWidth <= 0) return;
    const Rect source(fold, window.minY(), turnedWidth, window.size.height);
    // The source's left edge goes to the fold and its right edge to the left of it, which mirrors
    // the picture. In the example 120 are turned, so the bottom edge runs from 414 back to 294.
    const Vec2 corners[4] = {{fold + lean, window.minY()},
                             {fold + lean - turnedWidth, window.minY()},
                             {fold - lean - turnedWidth, window.maxY()},
                             {fold - lean, window.maxY()}};
    paint.drawCanvasQuad(page, source, corners);
    // The corners are reordered to start at the bottom-left, as the mirrored quad starts at the
    // fold. They need shown here because drawQuad is called directly, not through drawCanvasQuad.
    const Vec2 shade[4] = {paint.shown(corners[1]), paint.shown(corners[0]), paint.shown(corners[3]),
                           paint.shown(corners[2])};
    // The black is denser at the page's free edge (110) than at the fold (60).
    const Vertex shadow[4] = {{shade[0], {0, 0, 0, 110}, {}},
                              {shade[1], {0, 0, 0, 60}, {}},
                              {shade[2], {0, 0, 0, 60}, {}},
                              {shade[3], {0, 0, 0, 110}, {}}};
    paint.renderer().drawQuad(nullptr, shadow, BlendMode::Normal);
}

void WipeEffect::draw(TransitionPainter& paint, float t) const {
    Scene* behind = newSceneInFigure ? paint.outScene() : paint.inScene();
    Scene* front = newSceneInFigure ? paint.inScene() : paint.outScene();
    paint.drawScene(behind);
    // An old scene in the figure must shrink, so its share runs backwards: 0.75 at t = 0.25.
    const float fraction = newSceneInFigure ? t : 1 - t;
    // No picture is needed for a whole scene. With the old scene in front, fraction reaches 0 only
    // at t = 1, which is when the new one appears.
    if (figure == WipeFigure::Whole) {
        if (fraction > 0) paint.drawScene(front);
        return;
    }
    Renderer& renderer = paint.renderer();
    Canvas* picture = paint.capture(front);
    const Rect window = paint.windowRect();
    // Turns a point in window fractions into a vertex. The position goes through shown, but the
    // picture is looked up at the plain window point, because capture draws without the frame's
    // transform.
    auto vertexAt = [&](Vec2 share) {
        Vec2 p{window.minX() + share.x * window.size.width, window.minY() + share.y * window.size.height};
        return Vertex{paint.shown(p), {255, 255, 255, 255}, renderer.canvasCoordinate(p)};
    };
    if (figure == WipeFigure::Bar) {
        Rect covered = ProgressGeometry::bar(midpoint, changeRate, fraction);
        if (covered.size.width <= 0 || covered.size.height <= 0) return;
        const Vertex quad[4] = {
            vertexAt({covered.minX(), covered.minY()}), vertexAt({covered.maxX(), covered.minY()}),
            vertexAt({covered.maxX(), covered.maxY()}), vertexAt({covered.minX(), covered.maxY()})};
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        renderer.drawCanvasTriangles(picture, quad, 4, kIndices, 6, BlendMode::Normal);
        return;
    }
    Vec2 fan[ProgressGeometry::kMaxRadialPoints];
    const int count = ProgressGeometry::radial(window.size, midpoint, fraction, counterClockwise, fan);
    // Fewer than three points enclose no area, so only the scene behind is seen.
    if (count < 3) return;
    Vertex vertices[ProgressGeometry::kMaxRadialPoints];
    int indices[(ProgressGeometry::kMaxRadialPoints - 2) * 3];
    int indexCount = 0;
    for (int i = 0; i < count; ++i) vertices[i] = vertexAt(fan[i]);
    // Triangles all share point 0: five points give 0-1-2, 0-2-3 and 0-3-4. That is count - 2
    // triangles, which the size of indices allows for.
    for (int i = 1; i + 1 < count; ++i) {
        indices[indexCount++] = 0;
        indices[indexCount++] = i;
        indices[indexCount++] = i + 1;
    }
    renderer.drawCanvasTriangles(picture, vertices, count, indices, indexCount, BlendMode::Normal);
}

// Each half: two turns while the scene shrinks to nothing (the old one) or grows from nothing (the new).
void RotoZoomEffect::draw(TransitionPainter& paint, float t) const {
    const Rect window = paint.windowRect();
    const Vec2 centre{window.midX(), window.midY()};
    if (t < 0.5f) {
        const float f = t * 2;
        paint.drawScene(paint.outScene(), TransitionPainter::aboutPoint(centre, 1 - f, 720 * f));
        return;
    }
    const float f = (t - 0.5f) * 2;
    // The angle climbs from -720 to 0, so the new scene spins the same way as the old one and ends
    // upright. At t = 0.75 it has half its size and one turn to go.
    paint.drawScene(paint.inScene(), TransitionPainter::aboutPoint(centre, f, -720 * (1 - f)));
}

void ShrinkGrowEffect::draw(TransitionPainter& paint, float t) const {
    const Rect window = paint.windowRect();
    // One eased value drives both scales, so they add up to 1. The fixed points lie at a third and
    // two thirds of the width: 160 and 320 for 480.
    const float moved = TransitionPainter::easeOut(t);
    // The shrinking old scene stays on top, so that it is seen until it is gone.
    paint.drawScene(paint.inScene(),
                    TransitionPainter::aboutPoint({window.size.width / 3, window.midY()}, moved, 0));
    paint.drawScene(paint.outScene(),
                    TransitionPainter::aboutPoint({window.size.width * 2 / 3, window.midY()}, 1 - moved, 0));
}

void SplitEffect::draw(TransitionPainter& paint, float t) const {
    constexpr int kStrips = 3;
    Canvas* old = paint.drawNewSceneUnderPictureOfOld();
    const Rect window = paint.windowRect();
    const float moved = TransitionPainter::easeIn(t);
    for (int k = 0; k < kStrips; ++k) {
        // The outer strips go up or right and the middle one the opposite way. At moved = 1 the
        // offset is a full window, which takes every strip out of sight.
        const float sign = k % 2 == 0 ? 1.0f : -1.0f;
        const Rect strip = columns ? Rect(window.minX() + k * window.size.width / kStrips, window.minY(),
                                          window.size.width / kStrips, window.size.height)
                                   : Rect(window.minX(), window.minY() + k * window.size.height / kStrips,
                                          window.size.width, window.size.height / kStrips);
        const Vec2 offset =
            columns ? Vec2(0, sign * moved * window.size.height) : Vec2(sign * moved * window.size.width, 0);
        Vec2 corners[4];
        cornersOf(strip, corners);
        for (Vec2& corner : corners) corner = corner + offset;
        // The source is the strip's resting place, so each strip carries its own part of the
        // picture along.
        paint.drawCanvasQuad(old, strip, corners);
    }
}

} // namespace platform
