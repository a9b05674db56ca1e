#pragma once

#include "platform/actions/GridAction.h"

namespace platform {

// Turns the picture half a turn about its vertical centre line: edge-on halfway, mirrored at the end
// (a single cell; z shows the near half larger through the perspective).
class FlipX3D : public GridAction {
public:
    static FlipX3D* create(float duration);

    FlipX3D* clone() const override;
protected:
    FlipX3D(float duration);
    void deform(GridMesh& mesh, float t) override;

private:
};

} // namespace platform
