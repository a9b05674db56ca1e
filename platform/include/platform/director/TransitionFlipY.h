#pragma once

#include "platform/director/TransitionFlip.h"

namespace platform {

// The screen turns over about its horizontal axis.
class TransitionFlipY final : public TransitionFlip {
public:
    static TransitionFlipY* create(float duration, Scene* scene) { return createTransition<TransitionFlipY>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionFlipY() : TransitionFlip(false, false, false) {}
};

} // namespace platform
