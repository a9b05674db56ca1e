#pragma once

#include <vector>

#include "platform/actions/GridAction.h"

namespace platform {

// Slides every tile from its own cell to another, so that at the end the cells hold a random
// permutation of the picture (the same one for the same seed).
class ShuffleTiles : public GridAction {
public:
    static ShuffleTiles* create(float duration, int columns, int rows, unsigned seed);

    ShuffleTiles* clone() const override;
    // Cell index (column * rows + row) tile k ends in; filled when the effect starts.
    const std::vector<int>& destinations() const { return destinations_; }

protected:
    ShuffleTiles(float duration, int columns, int rows, unsigned seed);
    void deform(GridMesh& mesh, float t) override;
    void prepare(GridMesh& mesh) override;

private:
    unsigned seed_;
    std::vector<int> destinations_;  // cell index each tile moves to
};

} // namespace platform
