/*
 * Paints the new scene, then a picture of the old one over it whose opacity falls from 255 at t =
 * 0 to 0 at t = 1, passing 128 halfway.
 */
#include "platform/director/TransitionCrossFade.h"

#include "platform/render/Renderer.h"

namespace platform {

void TransitionCrossFade::drawTransition(Renderer& renderer, float t) {
    drawScene(renderer, inScene());
    Canvas* old = capture(renderer, outScene());
    const Rect window = windowRect();
    const Vec2 corners[4] = {{window.minX(), window.minY()}, {window.maxX(), window.minY()},
                             {window.maxX(), window.maxY()}, {window.minX(), window.maxY()}};
    drawCanvasQuad(renderer, old, window, corners, static_cast<std::uint8_t>((1 - t) * 255 + 0.5f));
}

} // namespace platform
