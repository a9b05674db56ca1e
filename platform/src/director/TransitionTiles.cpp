#include "platform/director/TransitionTiles.h"

#include "platform/render/Renderer.h"

#include <algorithm>

namespace platform {

void TransitionTiles::drawTransition(Renderer& renderer, float t) {
    drawScene(renderer, inScene());
    Canvas* old = capture(renderer, outScene());
    const Rect window = windowRect();
    const float w = window.size.width / columns_;
    const float h = window.size.height / rows_;
    for (int i = 0; i < columns_; ++i) {
        for (int j = 0; j < rows_; ++j) {
            const float delay = delayOf((i + 0.5f) / columns_, (j + 0.5f) / rows_);
            const float gone = std::clamp((t - delay * 0.6f) / 0.4f, 0.0f, 1.0f);
            if (gone >= 1) continue;
            const Rect tile(window.minX() + i * w, window.minY() + j * h, w, h);
            const float halfW = w / 2 * (shrinkWidth_ ? 1 - gone : 1);
            const float halfH = h / 2 * (1 - gone);
            const Vec2 c{tile.midX(), tile.midY()};
            const Vec2 corners[4] = {{c.x - halfW, c.y - halfH}, {c.x + halfW, c.y - halfH},
                                     {c.x + halfW, c.y + halfH}, {c.x - halfW, c.y + halfH}};
            drawCanvasQuad(renderer, old, tile, corners);
        }
    }
}

} // namespace platform
