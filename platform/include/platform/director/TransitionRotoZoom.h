#pragma once

#include "platform/director/TransitionScene.h"

namespace platform {

// The old scene spins and shrinks away, then the new one spins and grows in.
class TransitionRotoZoom final : public TransitionScene {
public:
    static TransitionRotoZoom* create(float duration, Scene* scene) { return createTransition<TransitionRotoZoom>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionRotoZoom() {}
    void drawTransition(Renderer& renderer, float t) override;
};

} // namespace platform
