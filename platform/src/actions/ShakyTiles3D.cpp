/*
 * Shakes whole tiles of a grid: one random shift is drawn per tile and added to all its corners,
 * so tiles keep their shape while gaps open between them. Shifts apply to the rest tile, so they
 * do not add up.
 */
#include "platform/actions/ShakyTiles3D.h"

#include "Autoreleased.h"
#include "GridRandom.h"

namespace platform {

ShakyTiles3D* ShakyTiles3D::create(float duration, int columns, int rows, float range, bool shakeZ) {
    return autoreleased(new ShakyTiles3D(duration, columns, rows, range, shakeZ));
}

ShakyTiles3D::ShakyTiles3D(float duration, int columns, int rows, float range, bool shakeZ)
    : GridAction(duration, columns, rows, GridMesh::Kind::Tiles),
      range_(range),
      shakeZ_(shakeZ) {}

ShakyTiles3D* ShakyTiles3D::clone() const { return create(duration_, columns(), rows(), range_, shakeZ_); }

void ShakyTiles3D::deform(GridMesh& mesh, float t) {
    (void)t;
    GridRandom random(randomState_);
    for (int i = 0; i < mesh.columns(); ++i) {
        for (int j = 0; j < mesh.rows(); ++j) {
            // Braces evaluate left to right, so draws go to x, y, then z; without shakeZ_ a tile
            // uses two numbers.
            GridMesh::Point3 shift{random.spread(range_), random.spread(range_), shakeZ_ ? random.spread(range_) : 0};
            GridMesh::Tile tile = mesh.originalTile(i, j);
            for (auto& corner : tile.corners) corner = {corner.x + shift.x, corner.y + shift.y, corner.z + shift.z};
            mesh.tile(i, j) = tile;
        }
    }
    randomState_ = random.state();
}

} // namespace platform
