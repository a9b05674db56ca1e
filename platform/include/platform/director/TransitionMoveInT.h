#pragma once

#include "platform/director/TransitionMoveIn.h"

namespace platform {

// The new scene moves in over the old one from the top.
class TransitionMoveInT final : public TransitionMoveIn {
public:
    static TransitionMoveInT* create(float duration, Scene* scene) { return createTransition<TransitionMoveInT>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionMoveInT() : TransitionMoveIn({0, 1}, false) {}
};

} // namespace platform
