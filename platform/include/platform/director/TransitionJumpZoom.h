#pragma once

#include "platform/director/TransitionScene.h"

namespace platform {

// The old scene shrinks and jumps away, the new one jumps in and grows.
class TransitionJumpZoom final : public TransitionScene {
public:
    static TransitionJumpZoom* create(float duration, Scene* scene) { return createTransition<TransitionJumpZoom>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionJumpZoom() {}
    void drawTransition(Renderer& renderer, float t) override;
};

} // namespace platform
