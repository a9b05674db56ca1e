#include "games/rabbit/RabbitLevel.h"

#include <iterator>

#include "platform/base/Random.h"

int RABBIT_LEVEL_NO = 1;

namespace {

using enum RabbitLevel::Wind;

// When a level's wind blows: never, from `from` to `until` seconds, or from 1 + from * r seconds
// (r drawn when the level is made) for `until` seconds.
enum class WindTime { Never, Fixed, Random };

struct Row {
    int firstSpot;
    int lastSpot;
    float stayTime;
    float minThrowHeight;
    WindTime time = WindTime::Never;
    RabbitLevel::Wind wind = None;
    float from = 0;
    float until = 0;
};

// Levels 1 to 10, then the row every later level shares (its wind direction is drawn, see forLevel).
constexpr Row kRows[] = {
    {4, 6, 2.0f, 550},
    {3, 6, 2.0f, 550},
    {3, 7, 1.8f, 550},
    {2, 7, 1.6f, 550},
    {1, 7, 1.5f, 550, WindTime::Fixed, Left, 40, 50},
    {0, 7, 1.3f, 540, WindTime::Fixed, Right, 40, 50},
    {0, 8, 1.0f, 535, WindTime::Random, Right, 44, 15},
    {0, 8, 0.8f, 530, WindTime::Random, Left, 39, 20},
    {0, 8, 0.5f, 525, WindTime::Random, Left, 34, 25},
    {0, 8, 0.4f, 520, WindTime::Random, Left, 19, 30},
    {0, 8, 0.2f, 510, WindTime::Random, None, 29, 30},
};
constexpr int kLastRow = static_cast<int>(std::size(kRows)) - 1;

RabbitLevel levelOf(const Row& row) {
    RabbitLevel level;
    level.firstSpot = row.firstSpot;
    level.lastSpot = row.lastSpot;
    level.stayTime = row.stayTime;
    level.minThrowHeight = row.minThrowHeight;
    level.wind = row.wind;
    if (row.time == WindTime::Fixed) {
        level.windFrom = row.from;
        level.windUntil = row.until;
    } else if (row.time == WindTime::Random) {
        level.windFrom = 1 + row.from * static_cast<float>(platform::Random::unit());
        level.windUntil = level.windFrom + row.until;
    }
    return level;
}

}  // namespace

RabbitLevel RabbitLevel::forLevel(int number) {
    const bool onTable = number >= 1 && number <= kLastRow;
    RabbitLevel level = levelOf(kRows[onTable ? number - 1 : kLastRow]);
    if (onTable) return level;
    // The second random value picks the direction: even right, odd left.
    level.wind = platform::Random::next() % 2 == 0 ? Right : Left;
    return level;
}
