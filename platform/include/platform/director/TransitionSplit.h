#pragma once

#include "platform/director/TransitionScene.h"

namespace platform {

// The old scene splits into strips (columns moving up and down by turns, or rows moving left and
// right by turns) that slide off and uncover the new scene.
class TransitionSplit : public TransitionScene {
protected:
    explicit TransitionSplit(bool columns) : columns_(columns) {}
    void drawTransition(Renderer& renderer, float t) override;

private:
    static constexpr int kStrips = 3;
    bool columns_;
};

} // namespace platform
