/*
 * Cuts the grid into full-height columns and slides neighbours in opposite directions, even ones
 * towards +y and odd ones towards -y. At t = 1 each has travelled the full grid height.
 */
#include "platform/actions/SplitCols.h"

#include "Autoreleased.h"

namespace platform {

SplitCols* SplitCols::create(float duration, unsigned count) {
    return autoreleased(new SplitCols(duration, count));
}

SplitCols::SplitCols(float duration, unsigned count)
    : GridAction(duration, int(count), 1, GridMesh::Kind::Tiles),
      count_(count) {}

SplitCols* SplitCols::clone() const { return create(duration_, count_); }

void SplitCols::deform(GridMesh& mesh, float t) {
    float travel = mesh.size().height * t;
    for (int i = 0; i < mesh.columns(); ++i) {
        // Starting from the original tile keeps the shifts of successive frames from adding up.
        GridMesh::Tile tile = mesh.originalTile(i, 0);
        float dy = i % 2 == 0 ? travel : -travel;
        for (auto& corner : tile.corners) corner.y += dy;
        mesh.tile(i, 0) = tile;
    }
}

} // namespace platform
