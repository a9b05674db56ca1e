#pragma once

#include "platform/director/TransitionScene.h"

namespace platform {

// The old scene shrinks while the new one grows.
class TransitionShrinkGrow final : public TransitionScene {
public:
    static TransitionShrinkGrow* create(float duration, Scene* scene) { return createTransition<TransitionShrinkGrow>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionShrinkGrow() {}
    void drawTransition(Renderer& renderer, float t) override;
};

} // namespace platform
