/*
 * Gives the transition effects their drawing tools. A scene is either visited directly through
 * frame_ and an extra transform, or captured into a canvas whose picture is then drawn flat, in
 * pieces or turned in perspective. Captures use plain window coordinates, and shown places the
 * corners when a picture is drawn, so effects can reckon in window points throughout.
 */
#include "TransitionPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/director/Director.h"
#include "platform/render/Canvas.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

// Cells a turned canvas is cut into along each side, so that the perspective looks straight.
constexpr int kTurnStrips = 24;

} // namespace

Rect TransitionPainter::windowRect() const {
    Size win = Director::shared().winSize();
    return {0, 0, win.width, win.height};
}

void TransitionPainter::drawScene(Scene* scene, const AffineTransform& effect) const {
    if (scene) scene->visit(renderer_, frame_.concat(effect));
}

Canvas* TransitionPainter::capture(Scene* scene) const {
    // The canvas starts opaque black, so places the scene leaves unpainted hide what lies below
    // the picture. A null scene gives a black picture.
    Canvas* canvas = renderer_.beginCanvas({0, 0, 0, 255});
    if (scene) scene->visit(renderer_, AffineTransform());
    renderer_.endCanvas();
    return canvas;
}

Canvas* TransitionPainter::drawNewSceneUnderPictureOfOld() const {
    // The new scene must be drawn first, because the caller lays the returned picture of the old
    // one over it.
    drawScene(in_);
    return capture(out_);
}

void TransitionPainter::drawCanvasQuad(Canvas* canvas, const Rect& source, const Vec2 (&corners)[4],
                                       std::uint8_t opacity) const {
    if (opacity == 0) return;
    const Color4B color{255, 255, 255, opacity};
    // Corners pair with the source's bottom-left, bottom-right, top-right and top-left. They may
    // lie anywhere, so a caller can move, squeeze or mirror the piece.
    const Vertex quad[4] = {
        {shown(corners[0]), color, renderer_.canvasCoordinate({source.minX(), source.minY()})},
        {shown(corners[1]), color, renderer_.canvasCoordinate({source.maxX(), source.minY()})},
        {shown(corners[2]), color, renderer_.canvasCoordinate({source.maxX(), source.maxY()})},
        {shown(corners[3]), color, renderer_.canvasCoordinate({source.minX(), source.maxY()})},
    };
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    renderer_.drawCanvasTriangles(canvas, quad, 4, kIndices, 6, BlendMode::Normal);
}

void TransitionPainter::drawCanvasTurned(Canvas* canvas, const Rect& region, float degrees,
                                         bool aboutVertical, float scale) const {
    const float radians = degrees * 3.14159265f / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    if (std::abs(cosine) < 1e-3f) return;  // seen edge on
    const Vec2 centre{region.midX(), region.midY()};
    // The distance at which the region's height fills a 60 degree view, about 277 for a height of
    // 320. An unturned picture thus keeps its size.
    const float eye = region.size.height / 2 / std::tan(3.14159265f / 6);
    // A point of the region, turned and seen from the eye above the centre.
    auto place = [&](Vec2 p) {
        Vec2 offset = (p - centre) * scale;
        float along = aboutVertical ? offset.x : offset.y;
        float z = along * sine;
        float turned = along * cosine;
        // Points nearer the eye grow and farther ones shrink. The lower limit keeps the divisor
        // above zero and the enlargement at 20 times or less for points close to or behind the
        // eye.
        float factor = eye / std::max(eye - z, eye * 0.05f);
        Vec2 flat = aboutVertical ? Vec2(turned, offset.y) : Vec2(offset.x, turned);
        return shown(centre + flat * factor);
    };
    // A grid rather than strips: the picture is mapped per triangle, and small cells keep the
    // perspective's seams out of sight.
    static std::vector<Vertex> vertices;  // reused from frame to frame
    // Clearing keeps the capacity, so later frames need no new memory: the grid always has 625
    // vertices and 3456 indices.
    static std::vector<int> indices;
    vertices.clear();
    indices.clear();
    const Color4B color{255, 255, 255, 255};
    for (int i = 0; i <= kTurnStrips; ++i) {
        for (int j = 0; j <= kTurnStrips; ++j) {
            Vec2 p{region.minX() + region.size.width * i / kTurnStrips,
                   region.minY() + region.size.height * j / kTurnStrips};
            vertices.push_back({place(p), color, renderer_.canvasCoordinate(p)});
        }
    }
    for (int i = 0; i < kTurnStrips; ++i) {
        for (int j = 0; j < kTurnStrips; ++j) {
            // Vertices were stored column by column, 25 to a column, so k + 25 is the neighbour to
            // the right and k + 1 the one above. Cell (1, 2) has k = 27 and the triangles 27-52-53
            // and 27-53-28.
            int k = i * (kTurnStrips + 1) + j;
            for (int index : {k, k + kTurnStrips + 1, k + kTurnStrips + 2, k, k + kTurnStrips + 2, k + 1})
                indices.push_back(index);
        }
    }
    renderer_.drawCanvasTriangles(canvas, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                  static_cast<int>(indices.size()), BlendMode::Normal);
}

void TransitionPainter::fillWindow(Color4B color) const { renderer_.fillRect(frame_, windowRect(), color); }

AffineTransform TransitionPainter::aboutPoint(Vec2 centre, float scale, float degreesClockwise, Vec2 move) {
    const float radians = degreesClockwise * 3.14159265f / 180.0f;
    const float c = std::cos(radians) * scale;
    const float s = std::sin(radians) * scale;
    // p' = centre + move + R S (p - centre), clockwise in a y-up world.
    AffineTransform t{c, -s, s, c, 0, 0};
    // The shift is chosen so that centre lands on centre + move. With centre (240, 160), scale 0.5
    // and no turn or move, it is (120, 80), and the point (480, 320) goes to (360, 240).
    t.tx = centre.x + move.x - (t.a * centre.x + t.c * centre.y);
    t.ty = centre.y + move.y - (t.b * centre.x + t.d * centre.y);
    return t;
}

} // namespace platform
