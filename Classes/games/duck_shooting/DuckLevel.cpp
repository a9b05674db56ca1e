/*
 * Holds what changes from level to level: a table of timer intervals and signs, read through
 * forLevel(), and two step functions for the ducks' travel times.
 */
#include "games/duck_shooting/DuckLevel.h"

int DUCK_LEVEL_NO = 1;

namespace {

using Sign = DuckSign;
// Fills an unused sign place. It equals Sign{false, 0}, a real sign on yellow duck 0, so a reader
// must stop at signCount.
constexpr Sign kNone{};

// score above, boat time; boat, sw. yellow, sw. colour, sw. white, sw. black, w. yellow, w. black,
// w. white, w. colour; signs.
const std::array<DuckLevel, 11> kLevels = {{
    {0, 7, {20, 2, 10, 6, 5, 4, 5, 6, 9}, 0, {kNone, kNone}},
    {40, 5, {12, 1, 10, 5, 4, 1, 3, 4, 10}, 2, {Sign{false, 0}, Sign{true, 4}}},
    {80, 6, {15, 1, 10, 5, 11, 1, 3, 5, 11}, 1, {Sign{false, 1}, kNone}},
    {120, 7, {20, 1, 10, 4, 3, 1, 2, 4, 12}, 1, {Sign{true, 1}, kNone}},
    {160, 8, {20, 1.5f, 4, 4, 3, 1, 2, 4, 6}, 0, {kNone, kNone}},
    {200, 9, {25, 1.5f, 5, 4, 3, 1, 2, 3, 6}, 1, {Sign{false, 2}, kNone}},
    {240, 10, {25, 1.5f, 6, 4, 3, 1, 4, 3, 6}, 0, {kNone, kNone}},
    {280, 11, {20, 1.5f, 6, 3, 3, 1, 4, 3, 6}, 1, {Sign{false, 3}, kNone}},
    {320, 12, {22, 1, 7, 2, 3, 1, 3, 3, 5.5f}, 1, {Sign{true, 3}, kNone}},
    {360, 14, {20, 0.5f, 5, 3, 2, 1, 2, 3, 5}, 0, {kNone, kNone}},
    {400, 15, {25, 0.5f, 7, 1, 1.5f, 0.5f, 1, 1.5f, 8}, 1, {Sign{true, 2}, kNone}},
}};

}  // namespace

const DuckLevel& DuckLevel::forLevel(int level) {
    // Level 14, or 0, becomes 11 and so reads index 10, which keeps the lookup inside the table.
    if (level < kFirst || level > kLastSetUp) level = kLastSetUp;
    return kLevels[static_cast<std::size_t>(level - 1)];
}

// Needs no clamp: level 5 gives 7 s, and every level above 10 gives 4 s.
float DuckLevel::swimmingSeconds(int level) {
    if (level <= 2) return 12;
    if (level <= 4) return 10;
    if (level <= 7) return 7;
    if (level <= 10) return 5;
    return 4;
}

// The last step is 3 s, which still leaves 2 s after the second that colour ducks are given less.
float DuckLevel::walkingSeconds(int level) {
    if (level <= 2) return 13;
    if (level <= 4) return 11;
    if (level <= 7) return 8;
    if (level <= 10) return 6;
    return 3;
}
