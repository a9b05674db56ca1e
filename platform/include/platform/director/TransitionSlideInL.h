#pragma once

#include "platform/director/TransitionMoveIn.h"

namespace platform {

// The new scene slides in from the left, pushing the old one out.
class TransitionSlideInL final : public TransitionMoveIn {
public:
    static TransitionSlideInL* create(float duration, Scene* scene) { return createTransition<TransitionSlideInL>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionSlideInL() : TransitionMoveIn({-1, 0}, true) {}
};

} // namespace platform
