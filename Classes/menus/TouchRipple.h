#pragma once

#include "platform/base/Geometry.h"

namespace platform {
class Node;
}
class TiqImage;

// The ring that answers every touch of the duck, egg and teddy games: a sprite waiting off screen
// that jumps to the touch and plays "Touch_1.png" to "Touch_4.png", 0.05 s a frame, once.
class TouchRipple {
public:
    static constexpr float kFrameSeconds = 0.05f;
    static constexpr int kFrames = 4;

    TouchRipple() = default;
    // "Touch_4.png" at `scale`, parked at (10000, 10000) reference units in the parent, z-order z.
    TouchRipple(platform::Node* parent, int z, float scale);

    // Restarts the ripple at the point of the parent's space (points).
    void showAt(platform::Vec2 point);
    TiqImage* sprite() const { return sprite_; }

private:
    TiqImage* sprite_ = nullptr;  // owned by the parent
};
