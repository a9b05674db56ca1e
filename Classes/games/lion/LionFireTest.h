#pragma once

#include "platform/base/Geometry.h"

// Where the lion meets fire, on bounding boxes in the layer's space. `u` and `v` turn the tests'
// reference sizes into points (W / 1024, H / 768).
class LionFireTest {
public:
    // The pot's flame: a 5 x 5 box whose upper-right corner is the middle of the flame.
    static bool touchesPotFlame(const platform::Rect& lion, const platform::Rect& flame, float u, float v);
    // A ring's lower rim (its hit box): met by a strip 100 wide and 5 high just above the lion's
    // middle, or by a 5 x 5 box 155 right of and 145 above the lion's lower-left corner (its head).
    static bool touchesRingRim(const platform::Rect& lion, const platform::Rect& rim, float u, float v);
};
