#pragma once

#include "platform/actions/GridAction.h"

namespace platform {

// A magnifying lens over a circle of the picture (centre in node space): a vertex at distance r < radius
// moves out to r * (1 + 0.5 * (1 - (r / radius)^2)^2), so the middle of the circle shows enlarged one and
// a half times and the enlargement fades smoothly to none at the rim; the centre and everything outside
// the circle stay in place. The lens is in place from the first step to the last.
class Lens3D : public GridAction {
public:
    static Lens3D* create(float duration, int columns, int rows, Vec2 centre, float radius);

    Lens3D* clone() const override;
protected:
    Lens3D(float duration, int columns, int rows, Vec2 centre, float radius);
    void deform(GridMesh& mesh, float t) override;

private:
    Vec2 centre_;
    float radius_;
};

} // namespace platform
