/*
 * Rotates the vertices about a centre, most strongly at the centre itself and less with distance,
 * with the twist swinging back and forth over time. Each frame is computed from the original
 * vertices.
 */
#include "platform/actions/Twirl.h"

#include <cmath>

#include "Autoreleased.h"
#include "GridMath.h"

namespace platform {

Twirl* Twirl::create(float duration, int columns, int rows, Vec2 centre, unsigned twirls, float amplitude) {
    return autoreleased(new Twirl(duration, columns, rows, centre, twirls, amplitude));
}

Twirl::Twirl(float duration, int columns, int rows, Vec2 centre, unsigned twirls, float amplitude)
    : GridAction(duration, columns, rows, GridMesh::Kind::Vertices),
      centre_(centre),
      twirls_(twirls),
      amplitude_(amplitude) {}

Twirl* Twirl::clone() const { return create(duration_, columns(), rows(), centre_, twirls_, amplitude_); }

void Twirl::deform(GridMesh& mesh, float t) {
    Size size = mesh.size();
    float reach = std::sqrt(size.width * size.width + size.height * size.height);
    // The sine passes through zero at t = 0 and, for a whole number of twirls, at t = 1, so the
    // grid starts and ends untwisted.
    float strength = amplitude_ * std::sin(kGridPi * float(twirls_) * t);
    for (int i = 0; i <= mesh.columns(); ++i) {
        for (int j = 0; j <= mesh.rows(); ++j) {
            GridMesh::Point3 p = mesh.originalVertex(i, j);
            Vec2 offset = Vec2(p.x, p.y) - centre_;
            // On a 300 by 400 grid reach is the diagonal, 500, so a vertex 250 from the centre
            // turns by half the strength. With a centre outside the grid the value can drop below
            // 0, and the next line cuts it off there.
            float falloff = reach > 0 ? 1 - offset.length() / reach : 0;
            float angle = strength * (falloff > 0 ? falloff : 0);
            float c = std::cos(angle), s = std::sin(angle);
            p.x = centre_.x + offset.x * c - offset.y * s;
            p.y = centre_.y + offset.x * s + offset.y * c;
            mesh.setVertex(i, j, p);
        }
    }
}

} // namespace platform
