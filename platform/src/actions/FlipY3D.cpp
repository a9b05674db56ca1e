/*
 * Turns a node's picture about its horizontal centre line, using a single grid cell whose four
 * corners are moved.
 */
#include "platform/actions/FlipY3D.h"

#include <cmath>

#include "Autoreleased.h"
#include "GridMath.h"

namespace platform {

FlipY3D* FlipY3D::create(float duration) {
    return autoreleased(new FlipY3D(duration));
}

FlipY3D::FlipY3D(float duration)
    : GridAction(duration, 1, 1, GridMesh::Kind::Vertices) {}

FlipY3D* FlipY3D::clone() const { return create(duration_); }

void FlipY3D::deform(GridMesh& mesh, float t) {
    float angle = kGridPi * t;
    float centre = mesh.size().height / 2;
    for (int i = 0; i <= 1; ++i) {
        for (int j = 0; j <= 1; ++j) {
            // Each call rotates the original corner, not the last result. At a quarter turn an
            // offset of -50 becomes y = centre, z = -50.
            GridMesh::Point3 p = mesh.originalVertex(i, j);
            float offset = p.y - centre;
            p.y = centre + offset * std::cos(angle);
            p.z = offset * std::sin(angle);
            mesh.setVertex(i, j, p);
        }
    }
}

} // namespace platform
