#include "platform/director/TransitionJumpZoom.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

float phase(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.0f, 1.0f); }

} // namespace

// Quarters: the old scene shrinks to half, jumps off to the left; the new one jumps in from the
// right at half size, then grows.
void TransitionJumpZoom::drawTransition(Renderer& renderer, float t) {
    const Rect window = windowRect();
    const Vec2 centre{window.midX(), window.midY()};
    auto hop = [&](float f) { return window.size.height / 4 * std::sin(f * 3.14159265f); };
    if (t < 0.5f) {
        const float shrink = phase(t, 0, 0.25f);
        const float jump = phase(t, 0.25f, 0.5f);
        drawScene(renderer, outScene(),
                  aboutPoint(centre, 1 - 0.5f * shrink, 0, {-window.size.width * jump, hop(jump)}));
        return;
    }
    const float jump = phase(t, 0.5f, 0.75f);
    const float grow = phase(t, 0.75f, 1);
    drawScene(renderer, inScene(),
              aboutPoint(centre, 0.5f + 0.5f * grow, 0, {window.size.width * (1 - jump), hop(jump)}));
}

} // namespace platform
