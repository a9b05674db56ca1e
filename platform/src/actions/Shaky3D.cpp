/*
 * Shakes each vertex of a grid by fresh random offsets from its rest position on every deform(),
 * regardless of progress. As neighbouring cells share vertices, the surface stretches but does not
 * tear.
 */
#include "platform/actions/Shaky3D.h"

#include "Autoreleased.h"
#include "GridRandom.h"

namespace platform {

Shaky3D* Shaky3D::create(float duration, int columns, int rows, float range, bool shakeZ) {
    return autoreleased(new Shaky3D(duration, columns, rows, range, shakeZ));
}

Shaky3D::Shaky3D(float duration, int columns, int rows, float range, bool shakeZ)
    : GridAction(duration, columns, rows, GridMesh::Kind::Vertices),
      range_(range),
      shakeZ_(shakeZ) {}

Shaky3D* Shaky3D::clone() const { return create(duration_, columns(), rows(), range_, shakeZ_); }

void Shaky3D::deform(GridMesh& mesh, float t) {
    (void)t;
    GridRandom random(randomState_);
    for (int i = 0; i <= mesh.columns(); ++i) {
        for (int j = 0; j <= mesh.rows(); ++j) {
            GridMesh::Point3 p = mesh.originalVertex(i, j);
            p.x += random.spread(range_);
            p.y += random.spread(range_);
            if (shakeZ_) p.z += random.spread(range_);
            mesh.setVertex(i, j, p);
        }
    }
    // Carries the generator on to the next frame; without it each frame would repeat the same
    // offsets.
    randomState_ = random.state();
}

} // namespace platform
