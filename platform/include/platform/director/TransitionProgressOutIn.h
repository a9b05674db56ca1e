#pragma once

#include "platform/director/TransitionProgress.h"

namespace platform {

// The old scene shrinks to the centre, uncovering the new one.
class TransitionProgressOutIn final : public TransitionProgress {
public:
    static TransitionProgressOutIn* create(float duration, Scene* scene) { return createTransition<TransitionProgressOutIn>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionProgressOutIn() {}
    Wipe wipeAt(float t) const override {
        Wipe wipe;
        wipe.figure = Figure::Bar;
        wipe.fraction = 1 - t;
        return wipe;
    }
};

} // namespace platform
