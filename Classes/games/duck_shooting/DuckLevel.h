#pragma once

#include <array>

// The duck shooting game's level, 1 at the start of a process and at every scene creation. The title
// screen and the game hub also put it back to 1 (through the game's registration).
extern int DUCK_LEVEL_NO;

// The repeating timers whose intervals a level sets, in the order of the level table.
enum class DuckTimer {
    Boat,
    SwimYellow,
    SwimColor,
    SwimWhite,
    SwimBlack,
    WalkYellow,
    WalkBlack,
    WalkWhite,
    WalkColor
};
inline constexpr int kDuckTimerCount = 9;

// A sign a level makes visible: on swimming yellow (or black) duck `index`.
struct DuckSign {
    bool black = false;
    int index = 0;
};

// One row of the level table: from which score it is set up, the boat's travel time, the intervals of
// the nine repeating timers, and the signs it shows.
struct DuckLevel {
    int scoreAbove = 0;
    float boatSeconds = 7;
    std::array<float, kDuckTimerCount> intervals{};
    int signCount = 0;
    std::array<DuckSign, 2> signs{};

    static constexpr int kFirst = 1;
    static constexpr int kLastSetUp = 11;
    static constexpr int kPointsPerLevel = 40;

    // Rows 1 to 11; any other number gives row 11.
    static const DuckLevel& forLevel(int level);
    float interval(DuckTimer timer) const { return intervals[static_cast<int>(timer)]; }

    // Swimming and walking travel times (seconds) at a level.
    static float swimmingSeconds(int level);
    static float walkingSeconds(int level);
};
