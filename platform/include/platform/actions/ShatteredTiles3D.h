#pragma once

#include "platform/actions/GridAction.h"

namespace platform {

// Breaks the picture into tiles, each pushed once by a random offset of up to `range` points (in z too
// when shatterZ is set); they stay so for the whole duration.
class ShatteredTiles3D : public GridAction {
public:
    static ShatteredTiles3D* create(float duration, int columns, int rows, float range, bool shatterZ);

    ShatteredTiles3D* clone() const override;
protected:
    ShatteredTiles3D(float duration, int columns, int rows, float range, bool shatterZ);
    void deform(GridMesh& mesh, float t) override;
    void prepare(GridMesh& mesh) override;

private:
    float range_;
    bool shatterZ_;
};

} // namespace platform
