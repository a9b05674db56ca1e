#pragma once

#include "platform/actions/FadeOutTRTiles.h"

namespace platform {

// Fades the tiles out in a front that sweeps from the bottom row upwards (tiles get lower as they fade).
class FadeOutUpTiles : public FadeOutTRTiles {
public:
    static FadeOutUpTiles* create(float duration, int columns, int rows);

    FadeOutUpTiles* clone() const override;

protected:
    FadeOutUpTiles(float duration, int columns, int rows) : FadeOutTRTiles(duration, columns, rows) {}
    float sweepPosition(int column, int row) const override;
    bool shrinksWidth() const override { return false; }
};

} // namespace platform
