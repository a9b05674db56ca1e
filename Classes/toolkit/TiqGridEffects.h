#pragma once

// Grid effect factories. The grid is given as columns and rows, which the factory turns into the
// platform's grid size; every factory returns a new autoreleased action. The looks are the platform's.

#include "platform/actions/ActionInterval.h"

class TiqShaky3D {
public:
    static platform::ActionInterval* applyShaky3D(float duration, int columns, int rows, int range,
                                                  bool shakeZ);
};
class TiqWaves3D {
public:
    static platform::ActionInterval* applyWaves3D(float duration, int columns, int rows, int waves,
                                                  float amplitude);
};
// Flip around the vertical axis (no grid).
class TiqFlipX3D {
public:
    static platform::ActionInterval* applyFlipX3D(float duration);
};
// Flip around the horizontal axis (no grid).
class TiqFlipY3D {
public:
    static platform::ActionInterval* applyFlipY3D(float duration);
};
class TiqRipple3D {
public:
    static platform::ActionInterval* applyRipple3D(float duration, int columns, int rows, float centreX,
                                                   float centreY, float radius, int waves, float amplitude);
};
class TiqLiquid {
public:
    static platform::ActionInterval* applyLiquid(float duration, int columns, int rows, int waves,
                                                 float amplitude);
};
class TiqWaves {
public:
    static platform::ActionInterval* applyWaves(float duration, int columns, int rows, int waves,
                                                float amplitude, bool horizontal, bool vertical);
};
class TiqTwirl {
public:
    static platform::ActionInterval* applyTwirl(float duration, int columns, int rows, float centreX,
                                                float centreY, int twirls, float amplitude);
};
class TiqShakyTiles3D {
public:
    static platform::ActionInterval* applyShakyTiles3D(float duration, int columns, int rows, int range,
                                                       bool shakeZ);
};
class TiqShatteredTiles3D {
public:
    static platform::ActionInterval* applyShatteredTiles3D(float duration, int columns, int rows, int range,
                                                           bool shatterZ);
};
class TiqShuffleTiles {
public:
    static platform::ActionInterval* applyShuffleTiles(float duration, int columns, int rows, unsigned seed);
};
// Tiles fade out towards the top-right corner.
class TiqFadeOutTRTiles {
public:
    static platform::ActionInterval* applyFadeOutTRTiles(float duration, int columns, int rows);
};
// Tiles fade out towards the bottom-left corner.
class TiqFadeOutBLTiles {
public:
    static platform::ActionInterval* applyFadeOutBLTiles(float duration, int columns, int rows);
};
class TiqFadeOutUpTiles {
public:
    static platform::ActionInterval* applyFadeOutUpTiles(float duration, int columns, int rows);
};
class TiqFadeOutDownTiles {
public:
    static platform::ActionInterval* applyFadeOutDownTiles(float duration, int columns, int rows);
};
// Tiles switch off in random order.
class TiqTurnOffTiles {
public:
    static platform::ActionInterval* applyTurnOffTiles(float duration, int columns, int rows);
};
class TiqWavesTiles3D {
public:
    static platform::ActionInterval* applyWavesTiles3D(float duration, int columns, int rows, int waves,
                                                       float amplitude);
};
class TiqJumpTiles3D {
public:
    static platform::ActionInterval* applyJumpTiles3D(float duration, int columns, int rows, int jumps,
                                                      float amplitude);
};
// Rows slide apart (no grid: the count of rows).
class TiqSplitRows {
public:
    static platform::ActionInterval* applySplitRows(float duration, int rows);
};
// Columns slide apart (no grid: the count of columns).
class TiqSplitCols {
public:
    static platform::ActionInterval* applySplitCols(float duration, int columns);
};
class TiqLens3D {
public:
    static platform::ActionInterval* applyLens3D(float duration, int columns, int rows, float centreX,
                                                 float centreY, float radius);
};
