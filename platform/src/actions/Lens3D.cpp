#include "platform/actions/Lens3D.h"

#include "Autoreleased.h"

namespace platform {

namespace {
// The centre of the circle shows enlarged 1 + kCentreGain times.
constexpr float kCentreGain = 0.5f;
} // namespace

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
                // Moves out by a smooth bump: the slope is finite at the centre and 1 at the rim, so the
                // cells stay near parallelograms and their two triangles do not show as breaks.
                const float x = r / radius_;
                const float bump = (1 - x * x) * (1 - x * x);
                Vec2 moved = centre_ + offset * (1 + kCentreGain * bump);
                p.x = moved.x;
                p.y = moved.y;
            }
            mesh.setVertex(i, j, p);
        }
    }
}

} // namespace platform
