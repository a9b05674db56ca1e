#pragma once

#include "platform/actions/GridAction.h"

namespace platform {

// Rings of waves in depth around a centre (node space) within a radius; they fade out towards the
// rim: z = amplitude * (1 - r / radius)^2 * sin(2 pi waves t + r / 10).
class Ripple3D : public GridAction {
public:
    static Ripple3D* create(float duration, int columns, int rows, Vec2 centre, float radius, unsigned waves, float amplitude);

    Ripple3D* clone() const override;
protected:
    Ripple3D(float duration, int columns, int rows, Vec2 centre, float radius, unsigned waves, float amplitude);
    void deform(GridMesh& mesh, float t) override;

private:
    Vec2 centre_;
    float radius_;
    unsigned waves_;
    float amplitude_;
};

} // namespace platform
