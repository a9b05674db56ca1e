#pragma once

#include <cstdint>

#include "platform/actions/GridAction.h"

namespace platform {

// Shakes every tile as a whole by a fresh random offset of up to `range` points in each step (in z
// too when shakeZ is set).
class ShakyTiles3D : public GridAction {
public:
    static ShakyTiles3D* create(float duration, int columns, int rows, float range, bool shakeZ);

    ShakyTiles3D* clone() const override;
protected:
    ShakyTiles3D(float duration, int columns, int rows, float range, bool shakeZ);
    void deform(GridMesh& mesh, float t) override;

private:
    float range_;
    bool shakeZ_;
    std::uint32_t randomState_ = 0x71C3u;
};

} // namespace platform
