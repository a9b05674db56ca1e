#pragma once

#include "platform/director/TransitionProgress.h"

namespace platform {

// A radial wipe whose edge sweeps counter-clockwise from twelve o'clock.
class TransitionProgressRadialCCW final : public TransitionProgress {
public:
    static TransitionProgressRadialCCW* create(float duration, Scene* scene) { return createTransition<TransitionProgressRadialCCW>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionProgressRadialCCW() {}
    Wipe wipeAt(float t) const override {
        Wipe wipe;
        wipe.figure = Figure::Radial;
        wipe.fraction = 1 - t;
        return wipe;
    }
};

} // namespace platform
