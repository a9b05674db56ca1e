/*
 * Ripples the grid in its own plane: one flag moves vertices in y by a sine along x, the other
 * moves them in x by a sine along y.
 */
#include "platform/actions/Waves.h"

#include <cmath>

#include "Autoreleased.h"
#include "GridMath.h"

namespace platform {

Waves* Waves::create(float duration, int columns, int rows, unsigned waves, float amplitude, bool horizontal, bool vertical) {
    return autoreleased(new Waves(duration, columns, rows, waves, amplitude, horizontal, vertical));
}

Waves::Waves(float duration, int columns, int rows, unsigned waves, float amplitude, bool horizontal, bool vertical)
    : GridAction(duration, columns, rows, GridMesh::Kind::Vertices),
      waves_(waves),
      amplitude_(amplitude),
      horizontal_(horizontal),
      vertical_(vertical) {}

Waves* Waves::clone() const { return create(duration_, columns(), rows(), waves_, amplitude_, horizontal_, vertical_); }

void Waves::deform(GridMesh& mesh, float t) {
    // The phase runs through waves_ full turns, so the shape at t = 1 matches the one at t = 0.
    float phase = 2 * kGridPi * float(waves_) * t;
    for (int i = 0; i <= mesh.columns(); ++i) {
        for (int j = 0; j <= mesh.rows(); ++j) {
            GridMesh::Point3 original = mesh.originalVertex(i, j);
            GridMesh::Point3 p = original;
            // Both sines read the untouched vertex, so with both flags set one shift does not
            // disturb the other. The factor 0.01 makes a crest repeat about every 628 units.
            if (horizontal_) p.y += amplitude_ * std::sin(phase + original.x * 0.01f);
            if (vertical_) p.x += amplitude_ * std::sin(phase + original.y * 0.01f);
            mesh.setVertex(i, j, p);
        }
    }
}

} // namespace platform
