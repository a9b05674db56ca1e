#pragma once

#include <string>

#include "platform/base/Geometry.h"

class TiqProgressTimerMulti;

// A bar progress timer from one picture.
class TiqProgressBar {
public:
    // A TiqProgressTimerMulti at `position` with one state (lowest, highest, file), of bar type, rotated
    // 90 degrees, bar change rate (1, 0), midpoint (1, 1), showing `startPercentage`.
    static TiqProgressTimerMulti* addProgressBar(const std::string& file, float lowest, float highest,
                                                 float startPercentage, platform::Vec2 position);
};
