#pragma once

#include "platform/director/TransitionMoveIn.h"

namespace platform {

// The new scene moves in over the old one from the right.
class TransitionMoveInR final : public TransitionMoveIn {
public:
    static TransitionMoveInR* create(float duration, Scene* scene) { return createTransition<TransitionMoveInR>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionMoveInR() : TransitionMoveIn({1, 0}, false) {}
};

} // namespace platform
