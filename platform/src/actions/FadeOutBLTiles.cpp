/*
 * Tile fade that turns round the diagonal order of FadeOutTRTiles: the tile with the highest
 * column and row starts first, tile (0, 0) last.
 */
#include "platform/actions/FadeOutBLTiles.h"

#include "Autoreleased.h"

namespace platform {

FadeOutBLTiles* FadeOutBLTiles::create(float duration, int columns, int rows) {
    return autoreleased(new FadeOutBLTiles(duration, columns, rows));
}

FadeOutBLTiles* FadeOutBLTiles::clone() const { return create(duration_, columns(), rows()); }

float FadeOutBLTiles::sweepPosition(int column, int row) const {
    return 1 - FadeOutTRTiles::sweepPosition(column, row);
}

} // namespace platform
