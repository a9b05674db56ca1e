#pragma once

#include "platform/actions/GridAction.h"

namespace platform {

// Turns the picture half a turn about its horizontal centre line: edge-on halfway, mirrored at the end
// (a single cell; z shows the near half larger through the perspective).
class FlipY3D : public GridAction {
public:
    static FlipY3D* create(float duration);

    FlipY3D* clone() const override;
protected:
    FlipY3D(float duration);
    void deform(GridMesh& mesh, float t) override;

private:
};

} // namespace platform
