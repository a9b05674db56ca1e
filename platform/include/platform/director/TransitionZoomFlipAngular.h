#pragma once

#include "platform/director/TransitionFlip.h"

namespace platform {

// The screen turns over half about each axis, moving away and back.
class TransitionZoomFlipAngular final : public TransitionFlip {
public:
    static TransitionZoomFlipAngular* create(float duration, Scene* scene) { return createTransition<TransitionZoomFlipAngular>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionZoomFlipAngular() : TransitionFlip(true, false, true) {}
};

} // namespace platform
