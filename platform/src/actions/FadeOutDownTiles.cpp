/*
 * Tile fade that sweeps row by row from the highest row to row 0.
 */
#include "platform/actions/FadeOutDownTiles.h"

#include "Autoreleased.h"

namespace platform {

FadeOutDownTiles* FadeOutDownTiles::create(float duration, int columns, int rows) {
    return autoreleased(new FadeOutDownTiles(duration, columns, rows));
}

FadeOutDownTiles* FadeOutDownTiles::clone() const { return create(duration_, columns(), rows()); }

// Of 5 rows, row 3 gets 1 - 3/4 = 0.25.
float FadeOutDownTiles::sweepPosition(int /*column*/, int row) const {
    return rows() > 1 ? 1 - float(row) / float(rows() - 1) : 0;
}

} // namespace platform
