#pragma once

#include "platform/director/TransitionTiles.h"

namespace platform {

// Tiles of the old scene go from the bottom-left corner towards the top-right.
class TransitionFadeBL final : public TransitionTiles {
public:
    static TransitionFadeBL* create(float duration, Scene* scene) { return createTransition<TransitionFadeBL>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionFadeBL() : TransitionTiles(12, 8, true) {}
    float delayOf(float x, float y) const override {
        return (x + y) / 2;
    }
};

} // namespace platform
