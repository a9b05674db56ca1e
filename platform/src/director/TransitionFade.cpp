/*
 * Shows the old scene under deepening black until t = 0.5, then the new one under lifting black,
 * exchanging them in full darkness.
 */
#include "platform/director/TransitionFade.h"

#include "platform/render/Renderer.h"

namespace platform {

void TransitionFade::drawTransition(Renderer& renderer, float t) {
    const bool leaving = t < 0.5f;
    drawScene(renderer, leaving ? outScene() : inScene());
    const float darkness = leaving ? t * 2 : (1 - t) * 2;
    fillWindow(renderer, {0, 0, 0, static_cast<std::uint8_t>(darkness * 255 + 0.5f)});
}

} // namespace platform
