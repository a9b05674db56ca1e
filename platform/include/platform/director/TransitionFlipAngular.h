#pragma once

#include "platform/director/TransitionFlip.h"

namespace platform {

// The screen turns over: the old scene about the vertical axis, the new one about the horizontal axis.
class TransitionFlipAngular final : public TransitionFlip {
public:
    static TransitionFlipAngular* create(float duration, Scene* scene) { return createTransition<TransitionFlipAngular>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionFlipAngular() : TransitionFlip(true, false, false) {}
};

} // namespace platform
