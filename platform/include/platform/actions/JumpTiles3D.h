#pragma once

#include "platform/actions/GridAction.h"

namespace platform {

// Makes the tiles jump in depth, neighbours in opposite directions (a checkerboard):
// z = +/- amplitude * sin(2 pi jumps t).
class JumpTiles3D : public GridAction {
public:
    static JumpTiles3D* create(float duration, int columns, int rows, unsigned jumps, float amplitude);

    JumpTiles3D* clone() const override;
protected:
    JumpTiles3D(float duration, int columns, int rows, unsigned jumps, float amplitude);
    void deform(GridMesh& mesh, float t) override;

private:
    unsigned jumps_;
    float amplitude_;
};

} // namespace platform
