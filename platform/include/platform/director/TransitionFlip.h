#pragma once

#include "platform/director/TransitionScene.h"

namespace platform {

// The screen turns over: the old scene turns away about one axis during the first half, the new one
// turns in about an axis during the second; with zoom the picture also moves away and back.
class TransitionFlip : public TransitionScene {
protected:
    TransitionFlip(bool outAboutVertical, bool inAboutVertical, bool zoom)
        : outAboutVertical_(outAboutVertical), inAboutVertical_(inAboutVertical), zoom_(zoom) {}
    void drawTransition(Renderer& renderer, float t) override;

private:
    bool outAboutVertical_;
    bool inAboutVertical_;
    bool zoom_;
};

} // namespace platform
