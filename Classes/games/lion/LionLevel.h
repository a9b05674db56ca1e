#pragma once

// The lion game's level, 1 at the start of a process. The title screen and the game hub put it back
// to 1 (through the game's registration); only the completed board's next button raises it.
extern int LION_LEVEL_NO;

// One row of the lion's level table. Speeds and distances are reference units (per second for the
// speeds; negative is to the left). A value given as base + range is drawn afresh as base + range * r,
// r uniform in [0, 1), each time it is asked for.
struct LionLevel {
    struct Spread {
        float base = 0;
        float range = 0;
        float draw() const;
    };

    float lionStep = 5;      // the forward move-by of each frame
    float scenerySpeed = -45;
    Spread potSpeed;
    Spread potOffset;
    Spread reentry;          // how far ahead of the lion a pot comes back
    int doubleRingMeters = 60;

    // The row of the level; levels above 10 (and any number off the table) share the last row,
    // whose scenery speed is drawn here, once.
    static LionLevel forLevel(int level);
};
