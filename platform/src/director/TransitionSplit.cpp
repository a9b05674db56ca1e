/*
 * Splits the old scene into strips that slide off over the new one, neighbours in opposite
 * directions. The new scene is drawn whole first, then the old one's picture strip by strip, as
 * columns moving vertically or rows moving sideways.
 */
#include "platform/director/TransitionSplit.h"

#include "platform/render/Renderer.h"

namespace platform {

void TransitionSplit::drawTransition(Renderer& renderer, float t) {
    drawScene(renderer, inScene());
    Canvas* old = capture(renderer, outScene());
    const Rect window = windowRect();
    // The strips start slowly: at t = 0.5 they have moved a quarter of the window.
    const float moved = easeIn(t);
    for (int k = 0; k < kStrips; ++k) {
        const float sign = k % 2 == 0 ? 1.0f : -1.0f;
        Rect strip = columns_ ? Rect(window.minX() + k * window.size.width / kStrips, window.minY(),
                                     window.size.width / kStrips, window.size.height)
                              : Rect(window.minX(), window.minY() + k * window.size.height / kStrips,
                                     window.size.width, window.size.height / kStrips);
        // A full window of travel takes each strip just out of view at t = 1.
        const Vec2 offset = columns_ ? Vec2(0, sign * moved * window.size.height)
                                     : Vec2(sign * moved * window.size.width, 0);
        const Vec2 corners[4] = {Vec2(strip.minX(), strip.minY()) + offset, Vec2(strip.maxX(), strip.minY()) + offset,
                                 Vec2(strip.maxX(), strip.maxY()) + offset, Vec2(strip.minX(), strip.maxY()) + offset};
        drawCanvasQuad(renderer, old, strip, corners);
    }
}

} // namespace platform
