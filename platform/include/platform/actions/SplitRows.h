#pragma once

#include "platform/actions/GridAction.h"

namespace platform {

// Cuts the picture into rows that slide apart, even rows (from the bottom, 0 first) to the right
// and odd rows to the left, each by t times the width: at the end all are out of the picture.
class SplitRows : public GridAction {
public:
    static SplitRows* create(float duration, unsigned count);

    SplitRows* clone() const override;
protected:
    SplitRows(float duration, unsigned count);
    void deform(GridMesh& mesh, float t) override;

private:
    unsigned count_;
};

} // namespace platform
