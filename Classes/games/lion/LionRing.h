#pragma once

namespace platform {
class LayerColor;
class Node;
}  // namespace platform
class TiqImage;

// A ring of fire of the lion's course: the small creeper it hangs from, and its two halves of
// flames, each in a clear holder, the front half drawn in front of the lion and the back half
// behind it. Positions are points in the game layer's space.
class LionRing {
public:
    LionRing() = default;
    // Builds the ring on the layer around the creeper's x (reference units); u and v are W / 1024
    // and H / 768.
    static LionRing build(platform::Node* layer, float creeperX, float u, float v);

    // Every part drifts at the speed (points per second) for ever.
    void drift(float pointsPerSecond) const;
    void stop() const;
    // The creeper at x, the front and back halves at their own x (points).
    void place(float creeperX, float frontX, float backX) const;

    TiqImage* creeper() const { return creeper_; }
    platform::LayerColor* front() const { return front_; }
    platform::LayerColor* back() const { return back_; }

    static constexpr int kFrontFlames = 12;
    static constexpr int kBackFlames = 11;
    static constexpr int kFrontZ = 6;
    static constexpr int kBackZ = 1;

private:
    // Owned by the layer.
    TiqImage* creeper_ = nullptr;
    platform::LayerColor* front_ = nullptr;
    platform::LayerColor* back_ = nullptr;
};
