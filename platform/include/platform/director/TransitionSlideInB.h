#pragma once

#include "platform/director/TransitionMoveIn.h"

namespace platform {

// The new scene slides in from the bottom, pushing the old one out.
class TransitionSlideInB final : public TransitionMoveIn {
public:
    static TransitionSlideInB* create(float duration, Scene* scene) { return createTransition<TransitionSlideInB>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionSlideInB() : TransitionMoveIn({0, -1}, true) {}
};

} // namespace platform
