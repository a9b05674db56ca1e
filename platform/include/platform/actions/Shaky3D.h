#pragma once

#include <cstdint>

#include "platform/actions/GridAction.h"

namespace platform {

// Shakes every vertex of the grid by a fresh random offset of up to `range` points in each step (in z
// too when shakeZ is set).
class Shaky3D : public GridAction {
public:
    static Shaky3D* create(float duration, int columns, int rows, float range, bool shakeZ);

    Shaky3D* clone() const override;
protected:
    Shaky3D(float duration, int columns, int rows, float range, bool shakeZ);
    void deform(GridMesh& mesh, float t) override;

private:
    float range_;
    bool shakeZ_;
    std::uint32_t randomState_ = 0x5A4B1u;
};

} // namespace platform
