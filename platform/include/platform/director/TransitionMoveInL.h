#pragma once

#include "platform/director/TransitionMoveIn.h"

namespace platform {

// The new scene moves in over the old one from the left.
class TransitionMoveInL final : public TransitionMoveIn {
public:
    static TransitionMoveInL* create(float duration, Scene* scene) { return createTransition<TransitionMoveInL>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionMoveInL() : TransitionMoveIn({-1, 0}, false) {}
};

} // namespace platform
