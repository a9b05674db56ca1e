/*
 * Switches the old scene off tile by tile in a shuffled order, showing the new one underneath. The
 * new scene is drawn whole, then the tiles of the old picture that are still on. The progress only
 * sets how far into the fixed order the switching has come, so no state is kept between frames.
 */
#include "platform/director/TransitionTurnOffTiles.h"

#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace platform {
namespace {

constexpr int kColumns = 12;
constexpr int kRows = 8;

// The same shuffled order every time (a transition must look the same on every run).
const std::array<int, kColumns * kRows>& switchOffOrder() {
    static const auto order = [] {
        std::array<int, kColumns * kRows> tiles{};
        std::iota(tiles.begin(), tiles.end(), 0);
        // The state must not start at zero: shifts and xors would keep it there.
        std::uint32_t state = 0x2545F491u;
        // A Fisher-Yates shuffle from the end; a tile may be swapped with itself.
        for (std::size_t i = tiles.size() - 1; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            std::swap(tiles[i], tiles[state % (i + 1)]);
        }
        return tiles;
    }();
    return order;
}

} // namespace

void TransitionTurnOffTiles::drawTransition(Renderer& renderer, float t) {
    drawScene(renderer, inScene());
    Canvas* old = capture(renderer, outScene());
    const Rect window = windowRect();
    const float w = window.size.width / kColumns;
    const float h = window.size.height / kRows;
    const auto& order = switchOffOrder();
    // Tiles before this index are off: t = 0.5 gives 48 of 96, and t = 1 leaves none to draw.
    const auto off = static_cast<std::size_t>(t * order.size());
    for (std::size_t k = off; k < order.size(); ++k) {
        // Tiles are numbered row by row: 30 is column 6 of row 2.
        const int i = order[k] % kColumns;
        const int j = order[k] / kColumns;
        // Edges from the same sums for neighbours, so that tiles meet without seams.
        const float x0 = window.minX() + i * w, x1 = window.minX() + (i + 1) * w;
        const float y0 = window.minY() + j * h, y1 = window.minY() + (j + 1) * h;
        const Rect tile(x0, y0, x1 - x0, y1 - y0);
        const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        drawCanvasQuad(renderer, old, tile, corners);
    }
}

} // namespace platform
