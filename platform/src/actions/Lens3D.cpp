#include "platform/actions/Lens3D.h"

#include <cmath>

#include "Autoreleased.h"

namespace platform {

Lens3D* Lens3D::create(float duration, int columns, int rows, Vec2 centre, float radius) {
    return autoreleased(new Lens3D(duration, columns, rows, centre, radius));
}

Lens3D::Lens3D(float duration, int columns, int rows, Vec2 centre, float radius)
    : GridAction(duration, columns, rows, GridMesh::Kind::Vertices),
      centre_(centre),
      radius_(radius) {}

Lens3D* Lens3D::clone() const { return create(duration_, columns(), rows(), centre_, radius_); }

void Lens3D::deform(GridMesh& mesh, float t) {
    (void)t;
    for (int i = 0; i <= mesh.columns(); ++i) {
        for (int j = 0; j <= mesh.rows(); ++j) {
            GridMesh::Point3 p = mesh.originalVertex(i, j);
            Vec2 offset = Vec2(p.x, p.y) - centre_;
            float r = offset.length();
            if (r > 0 && r < radius_) {
                float magnified = radius_ * std::sqrt(r / radius_);
                Vec2 moved = centre_ + offset * (magnified / r);
                p.x = moved.x;
                p.y = moved.y;
            }
            mesh.setVertex(i, j, p);
        }
    }
}

} // namespace platform
