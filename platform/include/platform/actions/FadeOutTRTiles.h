#pragma once

#include "platform/actions/GridAction.h"

namespace platform {

// Fades the tiles out in a front that sweeps from the bottom-left corner towards the top-right one.
// Each tile fades during its own share of the duration (a window of kFadeWindow), later the farther
// along the sweep it lies: it shrinks about its centre and loses opacity together, and is switched
// off once gone. At the end every tile is gone.
//
// The other sweeps derive from it: FadeOutBLTiles (top-right to bottom-left), FadeOutUpTiles
// (bottom to top) and FadeOutDownTiles (top to bottom); the last two shrink the tiles' height only.
class FadeOutTRTiles : public GridAction {
public:
    static FadeOutTRTiles* create(float duration, int columns, int rows);

    // Share of the duration over which one tile fades.
    static constexpr float kFadeWindow = 0.4f;

    FadeOutTRTiles* clone() const override;
    // What is left of tile (column, row) at progress t: 1 untouched, 0 gone.
    float tileFraction(int column, int row, float t) const;

protected:
    FadeOutTRTiles(float duration, int columns, int rows);
    void deform(GridMesh& mesh, float t) override;
    // Where the tile lies along the sweep: 0 fades first, 1 last.
    virtual float sweepPosition(int column, int row) const;
    // Whether a fading tile also narrows (the diagonal sweeps) or only gets lower (up and down).
    virtual bool shrinksWidth() const { return true; }
};

} // namespace platform
