#pragma once

#include "platform/director/TransitionScene.h"

namespace platform {

// Tiles of the old scene switch off one by one in random order.
class TransitionTurnOffTiles final : public TransitionScene {
public:
    static TransitionTurnOffTiles* create(float duration, Scene* scene) { return createTransition<TransitionTurnOffTiles>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionTurnOffTiles() {}
    void drawTransition(Renderer& renderer, float t) override;
};

} // namespace platform
