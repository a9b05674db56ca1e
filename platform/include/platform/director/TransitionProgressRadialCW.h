/*
 * Describes a radial wipe as the share of the old scene still showing at each progress.
 */
#pragma once

#include "platform/director/TransitionProgress.h"

namespace platform {

// A radial wipe whose edge sweeps clockwise from twelve o'clock.
class TransitionProgressRadialCW final : public TransitionProgress {
public:
    static TransitionProgressRadialCW* create(float duration, Scene* scene) { return createTransition<TransitionProgressRadialCW>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionProgressRadialCW() {}
    Wipe wipeAt(float t) const override {
        Wipe wipe;
        wipe.figure = Figure::Radial;
        wipe.fraction = 1 - t;
        // This is the direction of the remaining old scene, so its shrinking edge runs clockwise:
        // at t = 0.25, 0.75 remains.
        wipe.counterClockwise = true;
        return wipe;
    }
};

} // namespace platform
