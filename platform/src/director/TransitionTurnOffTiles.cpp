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
        std::uint32_t state = 0x2545F491u;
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
    const auto off = static_cast<std::size_t>(t * order.size());
    for (std::size_t k = off; k < order.size(); ++k) {
        const int i = order[k] % kColumns;
        const int j = order[k] / kColumns;
        const Rect tile(window.minX() + i * w, window.minY() + j * h, w, h);
        const Vec2 corners[4] = {{tile.minX(), tile.minY()}, {tile.maxX(), tile.minY()},
                                 {tile.maxX(), tile.maxY()}, {tile.minX(), tile.maxY()}};
        drawCanvasQuad(renderer, old, tile, corners);
    }
}

} // namespace platform
