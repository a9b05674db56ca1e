#pragma once

#include "platform/director/TransitionTiles.h"

namespace platform {

// Tiles of the old scene go from the top-right corner towards the bottom-left.
class TransitionFadeTR final : public TransitionTiles {
public:
    static TransitionFadeTR* create(float duration, Scene* scene) { return createTransition<TransitionFadeTR>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionFadeTR() : TransitionTiles(12, 8, true) {}
    float delayOf(float x, float y) const override {
        return 1 - (x + y) / 2;
    }
};

} // namespace platform
