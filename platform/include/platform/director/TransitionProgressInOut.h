#pragma once

#include "platform/director/TransitionProgress.h"

namespace platform {

// The new scene grows from the centre over the old one.
class TransitionProgressInOut final : public TransitionProgress {
public:
    static TransitionProgressInOut* create(float duration, Scene* scene) { return createTransition<TransitionProgressInOut>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionProgressInOut() {}
    Wipe wipeAt(float t) const override {
        Wipe wipe;
        wipe.figure = Figure::Bar;
        wipe.newSceneOnTop = true;
        wipe.fraction = t;
        return wipe;
    }
};

} // namespace platform
