#pragma once

// The rabbit game's level, 1 at the start of a process. The title screen and the game hub put it
// back to 1 (through the game's registration); only the board's next button raises it.
extern int RABBIT_LEVEL_NO;

// What one level of the rabbit game asks of the player: the range of spots the rabbit pops up at,
// how long it stays up, the lowest height a throw lands at, and when the wind blows.
struct RabbitLevel {
    enum class Wind { None, Left, Right };

    int firstSpot = 4;
    int lastSpot = 6;
    float stayTime = 2.0f;          // seconds
    float minThrowHeight = 550;     // reference units
    Wind wind = Wind::None;
    float windFrom = 0;             // seconds from scene creation
    float windUntil = 0;

    // The row of the level table for this level; levels 11 and up (and any number off the table)
    // share the last row. Rows with wind at a random time draw their random values here, the
    // time first and then, on the last row, the direction.
    static RabbitLevel forLevel(int level);
};
