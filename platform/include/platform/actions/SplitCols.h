#pragma once

#include "platform/actions/GridAction.h"

namespace platform {

// Cuts the picture into columns that slide apart, even columns (from the left, 0 first) upwards
// and odd columns downwards, each by t times the height: at the end all are out of the picture.
class SplitCols : public GridAction {
public:
    static SplitCols* create(float duration, unsigned count);

    SplitCols* clone() const override;
protected:
    SplitCols(float duration, unsigned count);
    void deform(GridMesh& mesh, float t) override;

private:
    unsigned count_;
};

} // namespace platform
