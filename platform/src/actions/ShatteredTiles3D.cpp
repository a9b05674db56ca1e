/*
 * Breaks the grid into tiles displaced at random, once, in prepare; deform ignores the time, so
 * this class moves nothing between the start and the end. The random generator starts from a
 * constant, so the scatter is not picked by the caller.
 */
#include "platform/actions/ShatteredTiles3D.h"

#include "Autoreleased.h"
#include "GridRandom.h"

namespace platform {

ShatteredTiles3D* ShatteredTiles3D::create(float duration, int columns, int rows, float range, bool shatterZ) {
    return autoreleased(new ShatteredTiles3D(duration, columns, rows, range, shatterZ));
}

ShatteredTiles3D::ShatteredTiles3D(float duration, int columns, int rows, float range, bool shatterZ)
    : GridAction(duration, columns, rows, GridMesh::Kind::Tiles),
      range_(range),
      shatterZ_(shatterZ) {}

ShatteredTiles3D* ShatteredTiles3D::clone() const { return create(duration_, columns(), rows(), range_, shatterZ_); }

void ShatteredTiles3D::prepare(GridMesh& mesh) {
    GridRandom random(0x3D2Bu);
    for (int i = 0; i < mesh.columns(); ++i) {
        for (int j = 0; j < mesh.rows(); ++j) {
            // One shift serves all corners, which keeps each tile rigid. The braces evaluate left
            // to right, and z draws a number only when shatterZ_ is set, so that flag also changes
            // the x and y of later tiles.
            GridMesh::Point3 shift{random.spread(range_), random.spread(range_), shatterZ_ ? random.spread(range_) : 0};
            for (auto& corner : mesh.tile(i, j).corners) {
                corner = {corner.x + shift.x, corner.y + shift.y, corner.z + shift.z};
            }
        }
    }
}

void ShatteredTiles3D::deform(GridMesh& mesh, float t) {
    (void)mesh;
    (void)t;
}

} // namespace platform
