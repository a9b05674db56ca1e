#pragma once

#include "platform/director/TransitionTiles.h"

namespace platform {

// Rows of the old scene go from the bottom to the top.
class TransitionFadeUp final : public TransitionTiles {
public:
    static TransitionFadeUp* create(float duration, Scene* scene) { return createTransition<TransitionFadeUp>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionFadeUp() : TransitionTiles(1, 8, false) {}
    float delayOf(float x, float y) const override {
        (void)x;
        return y;
    }
};

} // namespace platform
