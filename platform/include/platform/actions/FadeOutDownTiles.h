#pragma once

#include "platform/actions/FadeOutTRTiles.h"

namespace platform {

// Fades the tiles out in a front that sweeps from the top row downwards (tiles get lower as they fade).
class FadeOutDownTiles : public FadeOutTRTiles {
public:
    static FadeOutDownTiles* create(float duration, int columns, int rows);

    FadeOutDownTiles* clone() const override;

protected:
    FadeOutDownTiles(float duration, int columns, int rows) : FadeOutTRTiles(duration, columns, rows) {}
    float sweepPosition(int column, int row) const override;
    bool shrinksWidth() const override { return false; }
};

} // namespace platform
