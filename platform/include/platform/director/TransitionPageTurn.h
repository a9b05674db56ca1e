#pragma once

#include "platform/director/TransitionScene.h"

namespace platform {

// The old scene is turned over like a page, from its right edge to the left.
class TransitionPageTurn final : public TransitionScene {
public:
    static TransitionPageTurn* create(float duration, Scene* scene) { return createTransition<TransitionPageTurn>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionPageTurn() {}
    void drawTransition(Renderer& renderer, float t) override;
};

} // namespace platform
