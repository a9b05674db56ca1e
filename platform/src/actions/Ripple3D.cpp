/*
 * Raises and lowers grid vertices around a centre in rings whose height fades to nothing at the
 * radius. Vertices outside keep their rest position, and each frame starts from the rest grid, so
 * nothing accumulates.
 */
#include "platform/actions/Ripple3D.h"

#include <cmath>

#include "Autoreleased.h"
#include "GridMath.h"

namespace platform {

Ripple3D* Ripple3D::create(float duration, int columns, int rows, Vec2 centre, float radius, unsigned waves, float amplitude) {
    return autoreleased(new Ripple3D(duration, columns, rows, centre, radius, waves, amplitude));
}

Ripple3D::Ripple3D(float duration, int columns, int rows, Vec2 centre, float radius, unsigned waves, float amplitude)
    : GridAction(duration, columns, rows, GridMesh::Kind::Vertices),
      centre_(centre),
      radius_(radius),
      waves_(waves),
      amplitude_(amplitude) {}

Ripple3D* Ripple3D::clone() const { return create(duration_, columns(), rows(), centre_, radius_, waves_, amplitude_); }

void Ripple3D::deform(GridMesh& mesh, float t) {
    float phase = 2 * kGridPi * float(waves_) * t;
    for (int i = 0; i <= mesh.columns(); ++i) {
        for (int j = 0; j <= mesh.rows(); ++j) {
            GridMesh::Point3 p = mesh.originalVertex(i, j);
            float r = Vec2(p.x, p.y).distance(centre_);
            // A zero or negative radius fails this test for every vertex, so the division below
            // never sees zero.
            if (r < radius_) {
                // Halfway out the fade is 0.5 * 0.5 = 0.25, a quarter of the amplitude at most.
                float fade = (1 - r / radius_) * (1 - r / radius_);
                p.z = amplitude_ * fade * std::sin(phase + r * 0.1f);
            }
            mesh.setVertex(i, j, p);
        }
    }
}

} // namespace platform
