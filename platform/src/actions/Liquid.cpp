/*
 * Sways the inner vertices of a grid along both axes in sine waves, while the border stays pinned
 * so the picture keeps its outline. Each frame is worked out from the rest positions, so
 * displacements do not add up.
 */
#include "platform/actions/Liquid.h"

#include <cmath>

#include "Autoreleased.h"
#include "GridMath.h"

namespace platform {

Liquid* Liquid::create(float duration, int columns, int rows, unsigned waves, float amplitude) {
    return autoreleased(new Liquid(duration, columns, rows, waves, amplitude));
}

Liquid::Liquid(float duration, int columns, int rows, unsigned waves, float amplitude)
    : GridAction(duration, columns, rows, GridMesh::Kind::Vertices),
      waves_(waves),
      amplitude_(amplitude) {}

Liquid* Liquid::clone() const { return create(duration_, columns(), rows(), waves_, amplitude_); }

void Liquid::deform(GridMesh& mesh, float t) {
    float phase = 2 * kGridPi * float(waves_) * t;
    for (int i = 0; i <= mesh.columns(); ++i) {
        for (int j = 0; j <= mesh.rows(); ++j) {
            GridMesh::Point3 p = mesh.originalVertex(i, j);
            bool border = i == 0 || j == 0 || i == mesh.columns() || j == mesh.rows();
            if (!border) {
                // The rest coordinate shifts the phase, so points 100 units apart are one radian
                // apart in the wave.
                p.x += amplitude_ * std::sin(phase + p.x * 0.01f);
                p.y += amplitude_ * std::sin(phase + p.y * 0.01f);
            }
            mesh.setVertex(i, j, p);
        }
    }
}

} // namespace platform
