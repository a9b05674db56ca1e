#pragma once

#include "platform/director/TransitionMoveIn.h"

namespace platform {

// The new scene moves in over the old one from the bottom.
class TransitionMoveInB final : public TransitionMoveIn {
public:
    static TransitionMoveInB* create(float duration, Scene* scene) { return createTransition<TransitionMoveInB>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionMoveInB() : TransitionMoveIn({0, -1}, false) {}
};

} // namespace platform
