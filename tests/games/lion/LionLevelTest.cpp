// The level table: each level's settings, levels above 10 as the last row.

#include <gtest/gtest.h>

#include "games/lion/LionLevel.h"
#include "platform/base/Random.h"

namespace {

// Builds each row's level 400 times and checks that the drawn values stay inside the row's ranges
// and come close to both ends. The step and the double ring's distance are compared exactly in
// each round, while the varying values feed running lows and highs that are judged after the loop.
// One parameterised test serves the whole table, so a new level needs only a new row.
struct LevelCase {
    int level;
    float lionStep;
    float sceneryLow, sceneryHigh;
    float potLow, potHigh;
    float offsetLow, offsetHigh;
    float reentryLow, reentryHigh;
    int doubleRingMeters;
};

class LionLevelRow : public testing::TestWithParam<LevelCase> {};

// Every draw lands in the row's range, and over many draws the range is covered end to end.
TEST_P(LionLevelRow, DrawsWithinTheRowsRanges) {
    const LevelCase& c = GetParam();
    // A fixed seed repeats the same draws in each run, so the check that the ends are reached
    // cannot pass once and fail the next time.
    platform::Random::seed(5);
    float lows[4] = {1e9f, 1e9f, 1e9f, 1e9f}, highs[4] = {-1e9f, -1e9f, -1e9f, -1e9f};
    for (int i = 0; i < 400; ++i) {
        // Built anew in each round: scenerySpeed is a plain value, so it can vary only from one
        // build to the next.
        const LionLevel level = LionLevel::forLevel(c.level);
        EXPECT_EQ(level.lionStep, c.lionStep);
        EXPECT_EQ(level.doubleRingMeters, c.doubleRingMeters);
        const float values[4] = {level.scenerySpeed, level.potSpeed.draw(), level.potOffset.draw(), level.reentry.draw()};
        for (int k = 0; k < 4; ++k) {
            lows[k] = std::min(lows[k], values[k]);
            highs[k] = std::max(highs[k], values[k]);
        }
    }
    const float expectedLow[4] = {c.sceneryLow, c.potLow, c.offsetLow, c.reentryLow};
    const float expectedHigh[4] = {c.sceneryHigh, c.potHigh, c.offsetHigh, c.reentryHigh};
    for (int k = 0; k < 4; ++k) {
        // For offsets of -400 to 400 the slack is 16, so the lowest draw must lie between -400 and
        // -384. Equal ends, such as -45 and -45, give a slack of 0 and demand exactly that value.
        const float slack = (expectedHigh[k] - expectedLow[k]) * 0.02f;
        EXPECT_GE(lows[k], expectedLow[k]) << "value " << k;
        EXPECT_LE(lows[k], expectedLow[k] + slack) << "value " << k;
        EXPECT_LE(highs[k], expectedHigh[k]) << "value " << k;
        EXPECT_GE(highs[k], expectedHigh[k] - slack) << "value " << k;
    }
}

constexpr LevelCase kLast{0, 4, -100, -50, -200, -100, -400, 400, 1800, 2000, 60};

LevelCase lastRowAs(int level) {
    LevelCase c = kLast;
    c.level = level;
    return c;
}

// Zero and negative levels are expected to read the last row too, not the first.
INSTANTIATE_TEST_SUITE_P(Table, LionLevelRow,
                         testing::Values(LevelCase{1, 5, -45, -45, -45, -45, 0, 5, 2250, 2250, 60},
                                         LevelCase{2, 5, -30, -30, -35, -25, 0, 5, 2250, 2250, 90},
                                         LevelCase{3, 5, -45, -45, -40, -20, -50, 50, 2250, 2250, 90},
                                         LevelCase{4, 5, -60, -60, -60, -40, -120, 120, 2000, 2250, 80},
                                         LevelCase{5, 5, -60, -60, -80, -60, -150, 150, 2000, 2250, 80},
                                         LevelCase{6, 5, -60, -60, -100, -70, -200, 200, 2000, 2250, 80},
                                         LevelCase{7, 4, -70, -70, -100, -70, -250, 250, 1800, 2000, 60},
                                         LevelCase{8, 4, -70, -70, -100, -80, -280, 280, 1800, 2000, 70},
                                         LevelCase{9, 4, -70, -70, -125, -90, -300, 300, 1800, 2000, 70},
                                         LevelCase{10, 4, -70, -70, -150, -100, -320, 320, 1800, 2000, 70},
                                         lastRowAs(11), lastRowAs(12), lastRowAs(99), lastRowAs(0), lastRowAs(-3)),
                         [](const auto& info) {
                             const int level = info.param.level;
                             // Test names may hold only letters, digits and underscores, so -3
                             // becomes LevelMinus3.
                             return level < 0 ? "LevelMinus" + std::to_string(-level) : "Level" + std::to_string(level);
                         });

}  // namespace
