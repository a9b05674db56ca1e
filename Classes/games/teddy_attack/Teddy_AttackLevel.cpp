/*
 * Holds the difficulty rows as a constant table and finds the row for a score and the object type
 * for a draw. forScore returns a reference into that table, which stays valid for the whole run.
 */
#include "games/teddy_attack/Teddy_AttackLevel.h"

#include <array>

int Teddy_Attack_Lvl_Count = 0;

namespace {

// One row per 30 points: 0-30, 31-60, ..., 241-270, 271 and more.
constexpr std::array<Teddy_AttackLevel, Teddy_AttackLevel::kLevels> kRows = {{
    {1, 2, 3.0f, 45, 45, 50, 0.75f, 1.6f, 0.3f, 0.65f, 0, 0},
    {2, 4, 2.5f, 30, 45, 50, 0.75f, 1.4f, 0.3f, 0.6f, 0, 0},
    {3, 4, 2.0f, 25, 45, 50, 0.75f, 1.4f, 0.3f, 0.6f, 1, 20},
    {4, 6, 1.5f, 30, 40, 45, 0.75f, 1.2f, 0.3f, 0.55f, 31, 40},
    {5, 6, 1.5f, 25, 35, 40, 0.75f, 1.0f, 0.3f, 0.5f, 1, 35},
    {6, 7, 1.5f, 30, 35, 40, 0.75f, 1.0f, 0.3f, 0.5f, 1, 40},
    {7, 8, 1.5f, 25, 35, 40, 0.75f, 1.0f, 0.3f, 0.5f, 1, 40},
    {8, 9, 1.5f, 20, 30, 35, 0.75f, 1.0f, 0.3f, 0.5f, 1, 35},
    {9, 9, 1.5f, 20, 30, 35, 0.75f, 1.0f, 0.3f, 0.5f, 1, 35},
    {10, 6, 1.5f, 20, 25, 30, 0.75f, 1.0f, 0.3f, 0.5f, 1, 30},
}};

}  // namespace

const Teddy_AttackLevel& Teddy_AttackLevel::forScore(int score) {
    if (score <= 0) return kRows.front();
    // Taking one off keeps a full 30 in the lower row: 30 gives 29 / 30 = 0, 31 gives 1 and 271
    // gives 9, the last row.
    const int row = (score - 1) / kPointsPerLevel;
    return row >= kLevels ? kRows.back() : kRows[static_cast<std::size_t>(row)];
}

Teddy_AttackLevel::ObjectType Teddy_AttackLevel::typeFor(int m) const {
    // The limits are tested in rising order, and equal limits leave a type out: with 45, 45, 50 a
    // draw of 46 is a clock and two points cannot come up.
    if (m <= onePointUpTo) return kOnePoint;
    if (m <= twoPointsUpTo) return kTwoPoints;
    if (m <= clockUpTo) return kClock;
    return kBomb;
}
