#include "platform/director/TransitionRotoZoom.h"

namespace platform {

// Each half: two turns while the scene shrinks to nothing (the old one) or grows from nothing (the new).
void TransitionRotoZoom::drawTransition(Renderer& renderer, float t) {
    const Rect window = windowRect();
    const Vec2 centre{window.midX(), window.midY()};
    if (t < 0.5f) {
        const float f = t * 2;
        drawScene(renderer, outScene(), aboutPoint(centre, 1 - f, 720 * f));
        return;
    }
    const float f = (t - 0.5f) * 2;
    drawScene(renderer, inScene(), aboutPoint(centre, f, -720 * (1 - f)));
}

} // namespace platform
