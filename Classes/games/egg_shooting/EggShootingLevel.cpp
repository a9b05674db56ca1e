#include "games/egg_shooting/EggShootingLevel.h"

#include <array>

int Egg_Shooting_Lvl_Count = 0;

namespace {

// One level: its highest score, and the highest draws (1 to 100) that give an egg of one, two and
// three shells; draws above the last give four.
struct Row {
    int lastScore;
    std::array<int, 3> upTo;
};

constexpr int kOpenEnded = 1 << 30;

constexpr std::array<Row, EggShootingLevel::kLevelCount> kLevels = {{
    {15, {100, 100, 100}},
    {30, {100, 100, 100}},
    {45, {75, 100, 100}},
    {60, {60, 100, 100}},
    {75, {50, 80, 100}},
    {90, {30, 70, 100}},
    {105, {30, 60, 80}},
    {120, {20, 50, 75}},
    {135, {20, 40, 70}},
    {150, {10, 30, 65}},
    {165, {0, 30, 65}},
    {180, {0, 20, 60}},
    {195, {0, 0, 50}},
    {210, {0, 0, 30}},
    {225, {0, 0, 0}},
    {240, {0, 0, 0}},
    {kOpenEnded, {0, 0, 0}},
}};

}  // namespace

int EggShootingLevel::forScore(int score) {
    for (int level = 0; level < kLevelCount; ++level)
        if (score <= kLevels[static_cast<std::size_t>(level)].lastScore) return level;
    return kLevelCount - 1;
}

int EggShootingLevel::shellsFor(int level, int n) {
    if (level < 0) level = 0;
    if (level >= kLevelCount) level = kLevelCount - 1;
    const Row& row = kLevels[static_cast<std::size_t>(level)];
    for (int shells = 1; shells < kMaxShells; ++shells)
        if (n <= row.upTo[static_cast<std::size_t>(shells - 1)]) return shells;
    return kMaxShells;
}
