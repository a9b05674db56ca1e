/*
 * Wipes from one scene to the other through a figure whose covered part depends on the progress.
 * The wipe says which scene lies on top; the one behind is drawn whole first, then the figure's
 * part of the top one over it. A whole figure draws the top scene directly, while a bar or a
 * radial sweep cuts triangles out of a captured picture of it.
 */
#include "platform/director/TransitionProgress.h"

#include "platform/render/Renderer.h"
#include "platform/render/ProgressGeometry.h"

namespace platform {

TransitionProgress::Wipe TransitionProgress::wipeAt(float) const {
    return {};
}

void TransitionProgress::drawTransition(Renderer& renderer, float t) {
    // The wipe is asked for once, so that the order of the scenes and the figure belong to the
    // same progress.
    const Wipe wipe = wipeAt(t);
    Scene* behind = wipe.newSceneOnTop ? outScene() : inScene();
    Scene* front = wipe.newSceneOnTop ? inScene() : outScene();
    drawScene(renderer, behind);
    if (wipe.figure == Figure::Whole) {
        if (wipe.fraction > 0) drawScene(renderer, front);
        return;
    }
    Canvas* picture = capture(renderer, front);
    const Rect window = windowRect();
    // Takes a fraction of the window to a vertex. The position goes through the transition's own
    // transform, but the canvas coordinate comes from the untransformed point, because the picture
    // is in window points. In an 800 by 600 window at the origin, (0.5, 0.25) is the point (400,
    // 150).
    auto vertexAt = [&](Vec2 fraction) {
        Vec2 p{window.minX() + fraction.x * window.size.width, window.minY() + fraction.y * window.size.height};
        return Vertex{shown(p), {255, 255, 255, 255}, renderer.canvasCoordinate(p)};
    };
    if (wipe.figure == Figure::Bar) {
        Rect covered = ProgressGeometry::bar(wipe.midpoint, wipe.changeRate, wipe.fraction);
        if (covered.size.width <= 0 || covered.size.height <= 0) return;
        const Vertex quad[4] = {vertexAt({covered.minX(), covered.minY()}), vertexAt({covered.maxX(), covered.minY()}),
                                vertexAt({covered.maxX(), covered.maxY()}), vertexAt({covered.minX(), covered.maxY()})};
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        renderer.drawCanvasTriangles(picture, quad, 4, kIndices, 6, BlendMode::Normal);
        return;
    }
    Vec2 fan[ProgressGeometry::kMaxRadialPoints];
    const int count = ProgressGeometry::radial(window.size, wipe.midpoint, wipe.fraction, wipe.counterClockwise, fan);
    if (count < 3) return;
    Vertex vertices[ProgressGeometry::kMaxRadialPoints];
    // A fan of n points makes n - 2 triangles of three indices.
    int indices[(ProgressGeometry::kMaxRadialPoints - 2) * 3];
    int indexCount = 0;
    for (int i = 0; i < count; ++i) vertices[i] = vertexAt(fan[i]);
    // Point 0 is in each triangle: five points give 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < count; ++i) {
        indices[indexCount++] = 0;
        indices[indexCount++] = i;
        indices[indexCount++] = i + 1;
    }
    renderer.drawCanvasTriangles(picture, vertices, count, indices, indexCount, BlendMode::Normal);
}

} // namespace platform
