#pragma once

#include "platform/director/TransitionProgress.h"

namespace platform {

// A vertical wipe: the new scene is uncovered from the bottom.
class TransitionProgressVertical final : public TransitionProgress {
public:
    static TransitionProgressVertical* create(float duration, Scene* scene) { return createTransition<TransitionProgressVertical>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionProgressVertical() {}
    Wipe wipeAt(float t) const override {
        Wipe wipe;
        wipe.figure = Figure::Bar;
        wipe.fraction = 1 - t;
        wipe.midpoint = {0, 1};
        wipe.changeRate = {0, 1};
        return wipe;
    }
};

} // namespace platform
