#pragma once

namespace platform {
class Node;
}  // namespace platform
class TiqImage;

// A fire pot sliding along the lion's course: its back and front halves and the flame above them.
// Positions are points in the game layer's space.
class LionFirePot {
public:
    LionFirePot() = default;
    // Builds the pot on the layer at x (points); u and v are W / 1024 and H / 768.
    static LionFirePot build(platform::Node* layer, float x, float u, float v);

    // Puts the pot at x (points) and slides all three parts at the speed (points per second), for
    // ever, the flame burning afresh.
    void slide(float x, float pointsPerSecond) const;

    TiqImage* back() const { return back_; }
    TiqImage* front() const { return front_; }
    TiqImage* flame() const { return flame_; }

private:
    // Owned by the layer.
    TiqImage* back_ = nullptr;
    TiqImage* front_ = nullptr;
    TiqImage* flame_ = nullptr;
};
