/*
 * Turns a picture of the old scene to edge on, then one of the new scene from edge on to flat, at
 * half size midway if zooming.
 */
#include "platform/director/TransitionFlip.h"

#include <cmath>

namespace platform {

void TransitionFlip::drawTransition(Renderer& renderer, float t) {
    const float scale = zoom_ ? 1 - 0.5f * std::sin(t * 3.14159265f) : 1;
    const bool firstHalf = t < 0.5f;
    Canvas* picture = capture(renderer, firstHalf ? outScene() : inScene());
    const float degrees = firstHalf ? t * 180 : (t - 0.5f) * 180 - 90;
    drawCanvasTurned(renderer, picture, windowRect(), degrees, firstHalf ? outAboutVertical_ : inAboutVertical_, scale);
}

} // namespace platform
