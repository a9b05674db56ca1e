/*
 * Lifts and sinks the tiles of a grid in a checkerboard, each tile staying flat while its side
 * neighbours go the other way. Every deform() starts from the rest tiles, so the shape depends on
 * progress alone and does not build up.
 */
#include "platform/actions/JumpTiles3D.h"

#include <cmath>

#include "Autoreleased.h"
#include "GridMath.h"

namespace platform {

JumpTiles3D* JumpTiles3D::create(float duration, int columns, int rows, unsigned jumps, float amplitude) {
    return autoreleased(new JumpTiles3D(duration, columns, rows, jumps, amplitude));
}

JumpTiles3D::JumpTiles3D(float duration, int columns, int rows, unsigned jumps, float amplitude)
    : GridAction(duration, columns, rows, GridMesh::Kind::Tiles),
      jumps_(jumps),
      amplitude_(amplitude) {}

JumpTiles3D* JumpTiles3D::clone() const { return create(duration_, columns(), rows(), jumps_, amplitude_); }

void JumpTiles3D::deform(GridMesh& mesh, float t) {
    // With 2 jumps, t = 0.125 gives sin(pi / 2), the full amplitude.
    float lift = amplitude_ * std::sin(2 * kGridPi * float(jumps_) * t);
    for (int i = 0; i < mesh.columns(); ++i) {
        for (int j = 0; j < mesh.rows(); ++j) {
            GridMesh::Tile tile = mesh.originalTile(i, j);
            float z = (i + j) % 2 == 0 ? lift : -lift;
            for (auto& corner : tile.corners) corner.z = z;
            mesh.tile(i, j) = tile;
        }
    }
}

} // namespace platform
