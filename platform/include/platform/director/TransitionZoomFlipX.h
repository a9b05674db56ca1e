#pragma once

#include "platform/director/TransitionFlip.h"

namespace platform {

// The screen turns over about its vertical axis, moving away and back.
class TransitionZoomFlipX final : public TransitionFlip {
public:
    static TransitionZoomFlipX* create(float duration, Scene* scene) { return createTransition<TransitionZoomFlipX>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionZoomFlipX() : TransitionFlip(true, true, true) {}
};

} // namespace platform
