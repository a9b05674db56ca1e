#pragma once

#include "platform/director/TransitionScene.h"

namespace platform {

// The old scene, cut into tiles, shrinks away tile by tile over the new one; which tiles go first is
// the subclass's order (a delay from 0, first, to 1, last, for a tile centre in window fractions).
class TransitionTiles : public TransitionScene {
protected:
    TransitionTiles(int columns, int rows, bool shrinkWidth) : columns_(columns), rows_(rows), shrinkWidth_(shrinkWidth) {}
    virtual float delayOf(float x, float y) const = 0;
    void drawTransition(Renderer& renderer, float t) override;

private:
    int columns_;
    int rows_;
    bool shrinkWidth_;
};

} // namespace platform
