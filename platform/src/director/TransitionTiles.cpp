/*
 * Shrinks the old scene away tile by tile over the new one. Each tile has its own delay from its
 * place in the grid, and its part of the old picture is squeezed toward the tile's middle until it
 * is gone.
 */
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
            // With a delay of 0..1, a tile shrinks during 0.4 of the progress: delay 0.5 starts at
            // t = 0.3 and ends at 0.7, and delay 1 ends just at t = 1.
            const float gone = std::clamp((t - delay * 0.6f) / 0.4f, 0.0f, 1.0f);
            if (gone >= 1) continue;
            // Edges from the same sums for neighbours, so that whole tiles meet without seams.
            const float x0 = window.minX() + i * w, x1 = window.minX() + (i + 1) * w;
            const float y0 = window.minY() + j * h, y1 = window.minY() + (j + 1) * h;
            const Rect tile(x0, y0, x1 - x0, y1 - y0);
            const float keepX = shrinkWidth_ ? gone / 2 : 0;
            // Half is taken from either side, so the tile closes on its centre line.
            const float keepY = gone / 2;
            const float left = x0 + (x1 - x0) * keepX, right = x1 - (x1 - x0) * keepX;
            const float bottom = y0 + (y1 - y0) * keepY, top = y1 - (y1 - y0) * keepY;
            const Vec2 corners[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
            drawCanvasQuad(renderer, old, tile, corners);
        }
    }
}

} // namespace platform
