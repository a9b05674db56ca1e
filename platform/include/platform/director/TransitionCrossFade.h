#pragma once

#include "platform/director/TransitionScene.h"

namespace platform {

// The old scene fades out over the new one.
class TransitionCrossFade final : public TransitionScene {
public:
    static TransitionCrossFade* create(float duration, Scene* scene) { return createTransition<TransitionCrossFade>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionCrossFade() {}
    void drawTransition(Renderer& renderer, float t) override;
};

} // namespace platform
