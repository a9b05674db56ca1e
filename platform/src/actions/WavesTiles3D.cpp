/*
 * Raises and lowers whole tiles in depth along a diagonal sine wave. Every tile stays flat, so
 * neighbours come apart in steps where a shared-vertex grid would bend.
 */
#include "platform/actions/WavesTiles3D.h"

#include <cmath>

#include "Autoreleased.h"
#include "GridMath.h"

namespace platform {

WavesTiles3D* WavesTiles3D::create(float duration, int columns, int rows, unsigned waves, float amplitude) {
    return autoreleased(new WavesTiles3D(duration, columns, rows, waves, amplitude));
}

WavesTiles3D::WavesTiles3D(float duration, int columns, int rows, unsigned waves, float amplitude)
    : GridAction(duration, columns, rows, GridMesh::Kind::Tiles),
      waves_(waves),
      amplitude_(amplitude) {}

WavesTiles3D* WavesTiles3D::clone() const { return create(duration_, columns(), rows(), waves_, amplitude_); }

void WavesTiles3D::deform(GridMesh& mesh, float t) {
    float phase = 2 * kGridPi * float(waves_) * t;
    for (int i = 0; i < mesh.columns(); ++i) {
        for (int j = 0; j < mesh.rows(); ++j) {
            GridMesh::Tile tile = mesh.originalTile(i, j);
            const auto& origin = tile.corners[GridMesh::BottomLeft];
            // One height, taken at the bottom-left corner, serves all the corners. A neighbour 50
            // units further along x is 0.5 radians ahead in the wave.
            float z = amplitude_ * std::sin(phase + (origin.x + origin.y) * 0.01f);
            for (auto& corner : tile.corners) corner.z = z;
            mesh.tile(i, j) = tile;
        }
    }
}

} // namespace platform
