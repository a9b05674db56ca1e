/*
 * Slides the new scene in from one window away, over the old one. With push, the old scene keeps
 * exactly one window ahead and leaves as it arrives.
 */
#include "platform/director/TransitionMoveIn.h"

namespace platform {

void TransitionMoveIn::drawTransition(Renderer& renderer, float t) {
    const Rect window = windowRect();
    const Vec2 start{from_.x * window.size.width, from_.y * window.size.height};
    const float moved = easeOut(t);
    const Vec2 inOffset = start * (1 - moved);
    const Vec2 outOffset = push_ ? inOffset - start : Vec2();
    drawScene(renderer, outScene(), aboutPoint({}, 1, 0, outOffset));
    drawScene(renderer, inScene(), aboutPoint({}, 1, 0, inOffset));
}

} // namespace platform
