#pragma once

#include "platform/director/TransitionMoveIn.h"

namespace platform {

// The new scene slides in from the right, pushing the old one out.
class TransitionSlideInR final : public TransitionMoveIn {
public:
    static TransitionSlideInR* create(float duration, Scene* scene) { return createTransition<TransitionSlideInR>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionSlideInR() : TransitionMoveIn({1, 0}, true) {}
};

} // namespace platform
