#pragma once

#include "platform/director/TransitionProgress.h"

namespace platform {

// A horizontal wipe: the new scene is uncovered from the left.
class TransitionProgressHorizontal final : public TransitionProgress {
public:
    static TransitionProgressHorizontal* create(float duration, Scene* scene) { return createTransition<TransitionProgressHorizontal>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionProgressHorizontal() {}
    Wipe wipeAt(float t) const override {
        Wipe wipe;
        wipe.figure = Figure::Bar;
        wipe.fraction = 1 - t;
        wipe.midpoint = {1, 0};
        wipe.changeRate = {1, 0};
        return wipe;
    }
};

} // namespace platform
