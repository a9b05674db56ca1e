#pragma once

#include <vector>

#include "platform/actions/GridAction.h"

namespace platform {

// Switches the tiles off one by one in a random order (the same for the same seed): after progress t,
// the first floor(t * tiles) of the order are off; at the end all are.
class TurnOffTiles : public GridAction {
public:
    static TurnOffTiles* create(float duration, int columns, int rows, unsigned seed);

    TurnOffTiles* clone() const override;
protected:
    TurnOffTiles(float duration, int columns, int rows, unsigned seed);
    void deform(GridMesh& mesh, float t) override;
    void prepare(GridMesh& mesh) override;

private:
    unsigned seed_;
    std::vector<int> order_;  // tile indices in switching-off order
};

} // namespace platform
