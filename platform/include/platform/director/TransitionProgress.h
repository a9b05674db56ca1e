#pragma once

#include "platform/director/TransitionScene.h"

namespace platform {

// A wipe: one scene is shown through a figure that grows or shrinks with the progress, the other
// whole behind it. Without a figure (this class itself) the old scene stays until the change.
class TransitionProgress : public TransitionScene {
public:
    static TransitionProgress* create(float duration, Scene* scene) { return createTransition<TransitionProgress>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionProgress() = default;

    enum class Figure { Whole, Bar, Radial };
    struct Wipe {
        Figure figure = Figure::Whole;
        bool newSceneOnTop = false;  // the figure shows the new scene (else the old one)
        float fraction = 1;          // of the figure
        Vec2 midpoint{0.5f, 0.5f};
        Vec2 changeRate{1, 1};       // bar only
        bool counterClockwise = false;  // radial only
    };
    // The figure at progress t.
    virtual Wipe wipeAt(float t) const;
    void drawTransition(Renderer& renderer, float t) override;
};

} // namespace platform
