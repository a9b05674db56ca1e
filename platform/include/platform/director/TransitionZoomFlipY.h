#pragma once

#include "platform/director/TransitionFlip.h"

namespace platform {

// The screen turns over about its horizontal axis, moving away and back.
class TransitionZoomFlipY final : public TransitionFlip {
public:
    static TransitionZoomFlipY* create(float duration, Scene* scene) { return createTransition<TransitionZoomFlipY>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionZoomFlipY() : TransitionFlip(false, false, true) {}
};

} // namespace platform
