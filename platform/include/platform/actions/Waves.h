#pragma once

#include "platform/actions/GridAction.h"

namespace platform {

// Flat waves. horizontal: waves run along the width, every vertex moves up and down by
// amplitude * sin(2 pi waves t + x / 100); vertical: waves run along the height, every vertex moves
// left and right by amplitude * sin(2 pi waves t + y / 100). Both may be set.
class Waves : public GridAction {
public:
    static Waves* create(float duration, int columns, int rows, unsigned waves, float amplitude, bool horizontal, bool vertical);

    Waves* clone() const override;
protected:
    Waves(float duration, int columns, int rows, unsigned waves, float amplitude, bool horizontal, bool vertical);
    void deform(GridMesh& mesh, float t) override;

private:
    unsigned waves_;
    float amplitude_;
    bool horizontal_;
    bool vertical_;
};

} // namespace platform
