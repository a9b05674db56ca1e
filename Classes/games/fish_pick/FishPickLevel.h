#pragma once

// The fish pick's level, 1 at the start of a process. The title screen and the game hub put it back
// to 1 (through the game's registration); a completed level raises it, a failed one and the board's
// replay put it back to 1.
extern int Fish_Level;

// How much of a colour band one catch fills on a level.
struct FishPickLevel {
    // The level itself for levels 1 to 5, 7 for every other number.
    static int factor(int level);
    // 100 / factor per cent, whole numbers: 100, 50, 33, 25, 20, then 14.
    static int bandStep(int level);
};
