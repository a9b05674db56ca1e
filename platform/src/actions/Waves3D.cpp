/*
 * Sends a sine wave through the depth of the grid while x and y stay in place.
 */
#include "platform/actions/Waves3D.h"

#include <cmath>

#include "Autoreleased.h"
#include "GridMath.h"

namespace platform {

Waves3D* Waves3D::create(float duration, int columns, int rows, unsigned waves, float amplitude) {
    return autoreleased(new Waves3D(duration, columns, rows, waves, amplitude));
}

Waves3D::Waves3D(float duration, int columns, int rows, unsigned waves, float amplitude)
    : GridAction(duration, columns, rows, GridMesh::Kind::Vertices),
      waves_(waves),
      amplitude_(amplitude) {}

Waves3D* Waves3D::clone() const { return create(duration_, columns(), rows(), waves_, amplitude_); }

void Waves3D::deform(GridMesh& mesh, float t) {
    float phase = 2 * kGridPi * float(waves_) * t;
    for (int i = 0; i <= mesh.columns(); ++i) {
        for (int j = 0; j <= mesh.rows(); ++j) {
            GridMesh::Point3 p = mesh.originalVertex(i, j);
            // The wave depends on x + y, so it runs diagonally and vertices with the same sum
            // share a height. The old z is replaced, not added to. At t = 0 the phase is 0 but the
            // grid is already wavy.
            p.z = amplitude_ * std::sin(phase + (p.x + p.y) * 0.01f);
            mesh.setVertex(i, j, p);
        }
    }
}

} // namespace platform
