#include "platform/director/TransitionShrinkGrow.h"

namespace platform {

void TransitionShrinkGrow::drawTransition(Renderer& renderer, float t) {
    const Rect window = windowRect();
    const float moved = easeOut(t);
    // The shrinking old scene stays on top, so that it is seen until it is gone.
    drawScene(renderer, inScene(), aboutPoint({window.size.width / 3, window.midY()}, moved, 0));
    drawScene(renderer, outScene(), aboutPoint({window.size.width * 2 / 3, window.midY()}, 1 - moved, 0));
}

} // namespace platform
