/*
 * Fades a node out as a grid of tiles that shrink about their centres and turn transparent in a
 * staggered sweep. For each tile deform asks tileFraction how much is left, which in turn takes
 * the start time from sweepPosition, the part that subclasses replace.
 */
#include "platform/actions/FadeOutTRTiles.h"

#include <algorithm>

#include "Autoreleased.h"

namespace platform {

FadeOutTRTiles* FadeOutTRTiles::create(float duration, int columns, int rows) {
    return autoreleased(new FadeOutTRTiles(duration, columns, rows));
}

FadeOutTRTiles::FadeOutTRTiles(float duration, int columns, int rows)
    : GridAction(duration, columns, rows, GridMesh::Kind::Tiles) {}

FadeOutTRTiles* FadeOutTRTiles::clone() const { return create(duration_, columns(), rows()); }

// With 4 columns and 3 rows, tile (1, 1) gets 2/5 = 0.4.
float FadeOutTRTiles::sweepPosition(int column, int row) const {
    int steps = columns() + rows() - 2;
    return steps > 0 ? float(column + row) / float(steps) : 0;
}

float FadeOutTRTiles::tileFraction(int column, int row, float t) const {
    if (t >= 1) return 0;
    // Scaling by 1 - kFadeWindow lets the last tile, at position 1, start early enough to finish
    // at t = 1.
    float start = sweepPosition(column, row) * (1 - kFadeWindow);
    return std::clamp(1 - (t - start) / kFadeWindow, 0.0f, 1.0f);
}

void FadeOutTRTiles::deform(GridMesh& mesh, float t) {
    for (int i = 0; i < mesh.columns(); ++i) {
        for (int j = 0; j < mesh.rows(); ++j) {
            float left = tileFraction(i, j, t);
            // Starting from the original tile keeps the shrinking from adding up over frames.
            GridMesh::Tile tile = mesh.originalTile(i, j);
            const GridMesh::Point3 bottomLeft = tile.corners[GridMesh::BottomLeft];
            const GridMesh::Point3 topRight = tile.corners[GridMesh::TopRight];
            float midX = (bottomLeft.x + topRight.x) / 2, midY = (bottomLeft.y + topRight.y) / 2;
            float scaleX = shrinksWidth() ? left : 1;
            for (auto& corner : tile.corners) {
                corner.x = midX + (corner.x - midX) * scaleX;
                corner.y = midY + (corner.y - midY) * left;
            }
            tile.opacity = left;
            tile.visible = left > 0;
            mesh.tile(i, j) = tile;
        }
    }
}

} // namespace platform
