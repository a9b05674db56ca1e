#pragma once

#include "platform/director/TransitionScene.h"

namespace platform {

// The old scene fades out to black, then the new one fades in.
class TransitionFade final : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene) { return createTransition<TransitionFade>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionFade() {}
    void drawTransition(Renderer& renderer, float t) override;
};

} // namespace platform
