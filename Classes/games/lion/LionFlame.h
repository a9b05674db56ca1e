#pragma once

namespace platform {
class ActionInterval;
class Node;
}  // namespace platform
class TiqImage;

// The lion course's flames: the fire pictures played one after another, for ever.
class LionFlame {
public:
    // "fire1_01.png" to "fire1_03.png", 0.2 s a frame, for ever.
    static platform::ActionInterval* ringBurning();
    // "fire1_01.png", "fire1_02.png", 0.2 s a frame, for ever (a pot's flame).
    static platform::ActionInterval* potBurning();
    // A flame of a ring at (x, y) points in the holder, anchored at its lower-left corner, at
    // 0.45 of the reference layout.
    static TiqImage* addBurning(platform::Node* holder, float x, float y, float u, float v);
};
