#pragma once

#include "platform/actions/GridAction.h"

namespace platform {

// Rolls waves through the tiles in depth: each tile moves as a whole to
// z = amplitude * sin(2 pi waves t + (x + y) / 100) of its bottom-left corner.
class WavesTiles3D : public GridAction {
public:
    static WavesTiles3D* create(float duration, int columns, int rows, unsigned waves, float amplitude);

    WavesTiles3D* clone() const override;
protected:
    WavesTiles3D(float duration, int columns, int rows, unsigned waves, float amplitude);
    void deform(GridMesh& mesh, float t) override;

private:
    unsigned waves_;
    float amplitude_;
};

} // namespace platform
