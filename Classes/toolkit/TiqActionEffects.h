#pragma once

namespace platform {
class Node;
}

// Ready-made entrance, exit and attention effects, run on the node at once.
class TiqActionEffects {
public:
    // Kinds (P = the node's position now, W x H the window, s the average reference scale):
    //  0-3  move out of sight at once (up, down, left, right by one window), then after `delay` come
    //       back to P in `duration` (back-out easing; kind 3 bounce-out);
    //  4-7  after `delay` leave upwards, downwards, to the left, to the right (back-in easing);
    //  8    after `delay` pulse: scale to 0.8 s, then back to s, each in `duration`;
    //  9    stop the node's actions, then after `delay` a 16-step shake of 0.03 s steps ending at P;
    //  10   no wait: wobble to (0.9 s, s), (s, 0.9 s), (s, s), each in `duration`.
    // Any other kind leaves the node untouched; so does a null node.
    static void TiqEntryAction(platform::Node* node, float duration, float delay, int kind);
    static void TiqEntryAction(platform::Node* node, float duration, int kind) {
        TiqEntryAction(node, duration, 0.0f, kind);
    }
    static void TiqEntryAction(platform::Node* node, int kind) { TiqEntryAction(node, 0.0f, 0.0f, kind); }
};
