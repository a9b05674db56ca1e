#include "platform/director/TransitionPageTurn.h"

#include "platform/render/Renderer.h"

namespace platform {

// The fold runs down from the top and left across the page: the part of the old scene right of the
// fold is turned over onto its left (its back shown darker), uncovering the new scene.
void TransitionPageTurn::drawTransition(Renderer& renderer, float t) {
    drawScene(renderer, inScene());
    Canvas* page = capture(renderer, outScene());
    const Rect window = windowRect();
    const float fold = window.minX() + window.size.width * (1 - t);
    const float lean = window.size.width * 0.15f * (1 - t) * t * 4;  // the fold leans while it travels
    // The page that still lies flat: left of the fold (which leans at the top).
    const Rect flat(window.minX(), window.minY(), fold - window.minX(), window.size.height);
    if (flat.size.width > 0) {
        const Vec2 corners[4] = {{flat.minX(), flat.minY()}, {fold + lean, flat.minY()},
                                 {fold - lean, flat.maxY()}, {flat.minX(), flat.maxY()}};
        const Rect source(flat.minX(), flat.minY(), fold - window.minX(), window.size.height);
        drawCanvasQuad(renderer, page, source, corners);
    }
    // The turned part, mirrored about the fold.
    const float turnedWidth = window.maxX() - fold;
    if (turnedWidth <= 0) return;
    const Rect source(fold, window.minY(), turnedWidth, window.size.height);
    const Vec2 corners[4] = {{fold + lean, window.minY()}, {fold + lean - turnedWidth, window.minY()},
                             {fold - lean - turnedWidth, window.maxY()}, {fold - lean, window.maxY()}};
    drawCanvasQuad(renderer, page, source, corners);
    const Vec2 shade[4] = {shown(corners[1]), shown(corners[0]), shown(corners[3]), shown(corners[2])};
    const Vertex shadow[4] = {{shade[0], {0, 0, 0, 110}, {}}, {shade[1], {0, 0, 0, 60}, {}},
                              {shade[2], {0, 0, 0, 60}, {}}, {shade[3], {0, 0, 0, 110}, {}}};
    renderer.drawQuad(nullptr, shadow, BlendMode::Normal);
}

} // namespace platform
