#pragma once

#include "platform/director/TransitionScene.h"

namespace platform {

// The new scene comes in over the old one, which stays, from one side (a direction of unit steps:
// (0, -1) from below, (-1, 0) from the left, ...); with push the old scene is pushed out ahead of it.
class TransitionMoveIn : public TransitionScene {
protected:
    TransitionMoveIn(Vec2 from, bool push) : from_(from), push_(push) {}
    void drawTransition(Renderer& renderer, float t) override;

private:
    Vec2 from_;
    bool push_;
};

} // namespace platform
