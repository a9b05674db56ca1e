/*
 * Tile fade that sweeps row by row, starting at row 0 and ending at the highest row.
 */
#include "platform/actions/FadeOutUpTiles.h"

#include "Autoreleased.h"

namespace platform {

FadeOutUpTiles* FadeOutUpTiles::create(float duration, int columns, int rows) {
    return autoreleased(new FadeOutUpTiles(duration, columns, rows));
}

FadeOutUpTiles* FadeOutUpTiles::clone() const { return create(duration_, columns(), rows()); }

// A single row gets 0, avoiding 0 / 0.
float FadeOutUpTiles::sweepPosition(int /*column*/, int row) const {
    return rows() > 1 ? float(row) / float(rows() - 1) : 0;
}

} // namespace platform
