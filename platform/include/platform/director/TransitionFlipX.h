#pragma once

#include "platform/director/TransitionFlip.h"

namespace platform {

// The screen turns over about its vertical axis.
class TransitionFlipX final : public TransitionFlip {
public:
    static TransitionFlipX* create(float duration, Scene* scene) { return createTransition<TransitionFlipX>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionFlipX() : TransitionFlip(true, true, false) {}
};

} // namespace platform
