#pragma once

#include <array>
#include <string>

#include "platform/base/Geometry.h"

namespace platform {
class Node;
}
class TiqImage;

// The ten eggs of the egg shooting game, a ring with a head: the head egg is the target and stands in
// slot 0, the egg after it in slot 1 and so on round the ring. Slot s lies at (400 + 125 s, 530)
// reference units, so the last five stand at or beyond the right edge. An egg's picture
// "Egg_%d_%d.png" shows its shells (type) and its colour (pattern, the tag of its button).
class EggQueue {
public:
    static constexpr int kCount = 10;
    static constexpr float kSlideSeconds = 0.15f;

    struct Egg {
        TiqImage* sprite = nullptr;  // owned by the game layer
        int type = 1;                // shells left: taps of the matching button still needed
        int pattern = 1;             // colour, 1 to 4
    };

    // Reference position of a slot.
    static platform::Vec2 slot(int s) { return {400.0f + 125.0f * static_cast<float>(s), 530.0f}; }
    static std::string pictureOf(int type, int pattern);

    // Puts egg `index` of the ring in its slot (ring index i starts in slot i), scaled to the layout.
    void add(platform::Node* parent, int index, int type, int pattern, int z);

    int headIndex() const { return head_; }
    Egg& head() { return eggs_[static_cast<std::size_t>(head_)]; }
    const Egg& head() const { return eggs_[static_cast<std::size_t>(head_)]; }
    const Egg& at(int ringIndex) const { return eggs_[static_cast<std::size_t>(ringIndex)]; }
    // The slot an egg of the ring belongs in.
    int slotOf(int ringIndex) const { return (ringIndex - head_ + kCount) % kCount; }
    // Points.
    platform::Vec2 slotPoint(int s) const;

    // The head egg's picture after its type or pattern changed.
    void renewHead();
    // The head egg was destroyed: every other egg slides a slot to the left, the head egg jumps to
    // the last slot as a new egg of the type and pattern, and the next egg becomes the head.
    void advance(int newType, int newPattern);
    // Every egg at once on its slot, any slide ended.
    void settle();

private:
    std::array<Egg, kCount> eggs_{};
    int head_ = 0;
    float u_ = 1, v_ = 1;
};
