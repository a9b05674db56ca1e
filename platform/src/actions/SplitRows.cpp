/*
 * Cuts the grid into full-width rows and slides neighbours in opposite directions, even ones
 * towards +x and odd ones towards -x. At t = 1 each has travelled the full grid width.
 */
#include "platform/actions/SplitRows.h"

#include "Autoreleased.h"

namespace platform {

SplitRows* SplitRows::create(float duration, unsigned count) {
    return autoreleased(new SplitRows(duration, count));
}

SplitRows::SplitRows(float duration, unsigned count)
    : GridAction(duration, 1, int(count), GridMesh::Kind::Tiles),
      count_(count) {}

SplitRows* SplitRows::clone() const { return create(duration_, count_); }

void SplitRows::deform(GridMesh& mesh, float t) {
    float travel = mesh.size().width * t;
    for (int j = 0; j < mesh.rows(); ++j) {
        // Starting from the original tile keeps the shifts of successive frames from adding up.
        GridMesh::Tile tile = mesh.originalTile(0, j);
        float dx = j % 2 == 0 ? travel : -travel;
        for (auto& corner : tile.corners) corner.x += dx;
        mesh.tile(0, j) = tile;
    }
}

} // namespace platform
