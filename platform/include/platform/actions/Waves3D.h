#pragma once

#include "platform/actions/GridAction.h"

namespace platform {

// Rolls waves through the grid in depth: z = amplitude * sin(2 pi waves t + (x + y) / 100); the
// picture swells towards the viewer and away (seen through the mesh's perspective).
class Waves3D : public GridAction {
public:
    static Waves3D* create(float duration, int columns, int rows, unsigned waves, float amplitude);

    Waves3D* clone() const override;
protected:
    Waves3D(float duration, int columns, int rows, unsigned waves, float amplitude);
    void deform(GridMesh& mesh, float t) override;

private:
    unsigned waves_;
    float amplitude_;
};

} // namespace platform
