#pragma once

#include "platform/actions/GridAction.h"

namespace platform {

// A liquid wobble: every inner vertex sways in x by its x and in y by its y,
// amplitude * sin(2 pi waves t + coordinate / 100); the border stays in place.
class Liquid : public GridAction {
public:
    static Liquid* create(float duration, int columns, int rows, unsigned waves, float amplitude);

    Liquid* clone() const override;
protected:
    Liquid(float duration, int columns, int rows, unsigned waves, float amplitude);
    void deform(GridMesh& mesh, float t) override;

private:
    unsigned waves_;
    float amplitude_;
};

} // namespace platform
