#pragma once

#include "platform/actions/FadeOutTRTiles.h"

namespace platform {

// Fades the tiles out in a front that sweeps from the top-right corner towards the bottom-left one.
class FadeOutBLTiles : public FadeOutTRTiles {
public:
    static FadeOutBLTiles* create(float duration, int columns, int rows);

    FadeOutBLTiles* clone() const override;

protected:
    FadeOutBLTiles(float duration, int columns, int rows) : FadeOutTRTiles(duration, columns, rows) {}
    float sweepPosition(int column, int row) const override;
};

} // namespace platform
