/*
 * Holds the difficulty table and turns a level number into its settings. forLevel() draws the
 * scenery speed at once, while the pot values stay as spreads, so each draw() on them can give a
 * new number.
 */
#include "games/lion/LionLevel.h"

#include <array>

#include "platform/base/Random.h"

int LION_LEVEL_NO = 1;

namespace {

struct Row {
    float lionStep;
    float sceneryBase, sceneryRange;
    float potBase, potRange;
    float offsetBase, offsetRange;
    float reentryBase, reentryRange;
    int doubleRingMeters;
};

// Levels 1 to 10, then the row of every other level.
constexpr std::array<Row, 11> kRows = {{
    {5, -45, 0, -45, 0, 0, 5, 2250, 0, 60},
    {5, -30, 0, -35, 10, 0, 5, 2250, 0, 90},
    {5, -45, 0, -40, 20, -50, 100, 2250, 0, 90},
    {5, -60, 0, -60, 20, -120, 240, 2000, 250, 80},
    {5, -60, 0, -80, 20, -150, 300, 2000, 250, 80},
    {5, -60, 0, -100, 30, -200, 400, 2000, 250, 80},
    {4, -70, 0, -100, 30, -250, 500, 1800, 200, 60},
    {4, -70, 0, -100, 20, -280, 560, 1800, 200, 70},
    {4, -70, 0, -125, 35, -300, 600, 1800, 200, 70},
    {4, -70, 0, -150, 50, -320, 640, 1800, 200, 70},
    {4, -100, 50, -200, 100, -400, 800, 1800, 200, 60},
}};

}  // namespace

float LionLevel::Spread::draw() const {
    // A zero range takes no number from the random source.
    if (range == 0) return base;
    return base + range * static_cast<float>(platform::Random::unit());
}

LionLevel LionLevel::forLevel(int level) {
    // Level 1 reads index 0 and level 10 index 9; 0, -3 or 11 all read index 10.
    const Row& row = kRows[level >= 1 && level <= 10 ? static_cast<std::size_t>(level - 1) : kRows.size() - 1];
    LionLevel made;
    made.lionStep = row.lionStep;
    made.scenerySpeed = Spread{row.sceneryBase, row.sceneryRange}.draw();
    // Level 3, for example, has -40 and 20, so its pots draw from -40 up to, but not including,
    // -20.
    made.potSpeed = {row.potBase, row.potRange};
    made.potOffset = {row.offsetBase, row.offsetRange};
    made.reentry = {row.reentryBase, row.reentryRange};
    made.doubleRingMeters = row.doubleRingMeters;
    return made;
}
