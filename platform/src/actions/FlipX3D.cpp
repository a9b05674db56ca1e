/*
 * Turns a node's picture about its vertical centre line, using a single grid cell whose four
 * corners are moved.
 */
#include "platform/actions/FlipX3D.h"

#include <cmath>

#include "Autoreleased.h"
#include "GridMath.h"

namespace platform {

FlipX3D* FlipX3D::create(float duration) {
    return autoreleased(new FlipX3D(duration));
}

FlipX3D::FlipX3D(float duration)
    : GridAction(duration, 1, 1, GridMesh::Kind::Vertices) {}

FlipX3D* FlipX3D::clone() const { return create(duration_); }

void FlipX3D::deform(GridMesh& mesh, float t) {
    float angle = kGridPi * t;
    float centre = mesh.size().width / 2;
    for (int i = 0; i <= 1; ++i) {
        for (int j = 0; j <= 1; ++j) {
            // Rotating the original corner avoids drift. At a quarter turn an offset of 50 becomes
            // x = centre, z = 50.
            GridMesh::Point3 p = mesh.originalVertex(i, j);
            float offset = p.x - centre;
            p.x = centre + offset * std::cos(angle);
            p.z = offset * std::sin(angle);
            mesh.setVertex(i, j, p);
        }
    }
}

} // namespace platform
