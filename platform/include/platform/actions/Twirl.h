#pragma once

#include "platform/actions/GridAction.h"

namespace platform {

// Twists the picture about a centre (node space): a vertex at distance r turns by
// amplitude * sin(pi twirls t) * (1 - r / diagonal) radians, so the twist is strongest at the centre
// and unwinds again by the end for a whole number of twirls.
class Twirl : public GridAction {
public:
    static Twirl* create(float duration, int columns, int rows, Vec2 centre, unsigned twirls, float amplitude);

    Twirl* clone() const override;
protected:
    Twirl(float duration, int columns, int rows, Vec2 centre, unsigned twirls, float amplitude);
    void deform(GridMesh& mesh, float t) override;

private:
    Vec2 centre_;
    unsigned twirls_;
    float amplitude_;
};

} // namespace platform
