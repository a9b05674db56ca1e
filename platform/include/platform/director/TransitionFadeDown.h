#pragma once

#include "platform/director/TransitionTiles.h"

namespace platform {

// Rows of the old scene go from the top to the bottom.
class TransitionFadeDown final : public TransitionTiles {
public:
    static TransitionFadeDown* create(float duration, Scene* scene) { return createTransition<TransitionFadeDown>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionFadeDown() : TransitionTiles(1, 8, false) {}
    float delayOf(float x, float y) const override {
        (void)x;
        return 1 - y;
    }
};

} // namespace platform
