#include "games/mouse/MouseLevel.h"

#include <array>

#include "platform/base/Random.h"

int MOUSE_LEVEL_NO = 1;

namespace {

// Levels 1 to 5: the error grows; the arrow waits for a landing.
constexpr std::array<float, 5> kSwipeSpreads = {10, 50, 80, 130, 160};

struct MovingRow {
    float ringScale;
    float arrowPeriod;
};

// Levels 6 to 10: no error, a smaller ring, an arrow that moves ever more often.
constexpr std::array<MovingRow, 5> kMovingRows = {{{0.98f, 1.6f}, {0.96f, 1.4f}, {0.94f, 1.2f}, {0.92f, 1.0f},
                                                   {0.9f, 0.8f}}};

}  // namespace

MouseLevel MouseLevel::forLevel(int level) {
    MouseLevel row;
    if (level < 1) level = 1;
    if (level <= 5) {
        row.swipeSpread = kSwipeSpreads[static_cast<std::size_t>(level - 1)];
        return row;
    }
    if (level <= 10) {
        const MovingRow& moving = kMovingRows[static_cast<std::size_t>(level - 6)];
        row.ringScale = moving.ringScale;
        row.arrowPeriod = moving.arrowPeriod;
        return row;
    }
    row.ringScale = 0.85f;
    row.arrowPeriod = 0.4f + 0.2f * static_cast<float>(platform::Random::unit());
    return row;
}

int MouseLevel::pointsToComplete(int level) {
    if (level <= 3) return 5;
    if (level <= 7) return 8;
    return 11;
}
