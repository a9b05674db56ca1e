#include "games/rabbit/RabbitLevel.h"

#include "platform/base/Random.h"

int RABBIT_LEVEL_NO = 1;

namespace {

// Wind from 1 + spread * r seconds for `length` seconds.
void windAtRandomTime(RabbitLevel& level, RabbitLevel::Wind wind, float spread, float length) {
    level.wind = wind;
    level.windFrom = 1 + spread * static_cast<float>(platform::Random::unit());
    level.windUntil = level.windFrom + length;
}

void windAt(RabbitLevel& level, RabbitLevel::Wind wind, float from, float until) {
    level.wind = wind;
    level.windFrom = from;
    level.windUntil = until;
}

RabbitLevel row(int firstSpot, int lastSpot, float stayTime, float minThrowHeight) {
    RabbitLevel level;
    level.firstSpot = firstSpot;
    level.lastSpot = lastSpot;
    level.stayTime = stayTime;
    level.minThrowHeight = minThrowHeight;
    return level;
}

}  // namespace

RabbitLevel RabbitLevel::forLevel(int number) {
    using enum Wind;
    RabbitLevel level;
    switch (number) {
        case 1: return row(4, 6, 2.0f, 550);
        case 2: return row(3, 6, 2.0f, 550);
        case 3: return row(3, 7, 1.8f, 550);
        case 4: return row(2, 7, 1.6f, 550);
        case 5:
            level = row(1, 7, 1.5f, 550);
            windAt(level, Left, 40, 50);
            return level;
        case 6:
            level = row(0, 7, 1.3f, 540);
            windAt(level, Right, 40, 50);
            return level;
        case 7:
            level = row(0, 8, 1.0f, 535);
            windAtRandomTime(level, Right, 44, 15);
            return level;
        case 8:
            level = row(0, 8, 0.8f, 530);
            windAtRandomTime(level, Left, 39, 20);
            return level;
        case 9:
            level = row(0, 8, 0.5f, 525);
            windAtRandomTime(level, Left, 34, 25);
            return level;
        case 10:
            level = row(0, 8, 0.4f, 520);
            windAtRandomTime(level, Left, 19, 30);
            return level;
        default:
            level = row(0, 8, 0.2f, 510);
            windAtRandomTime(level, None, 29, 30);
            // The second random value picks the direction: even right, odd left.
            level.wind = platform::Random::next() % 2 == 0 ? Right : Left;
            return level;
    }
}
