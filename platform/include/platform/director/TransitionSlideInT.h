#pragma once

#include "platform/director/TransitionMoveIn.h"

namespace platform {

// The new scene slides in from the top, pushing the old one out.
class TransitionSlideInT final : public TransitionMoveIn {
public:
    static TransitionSlideInT* create(float duration, Scene* scene) { return createTransition<TransitionSlideInT>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionSlideInT() : TransitionMoveIn({0, 1}, true) {}
};

} // namespace platform
