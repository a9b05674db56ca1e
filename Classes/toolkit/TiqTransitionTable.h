#pragma once

namespace platform {
class Scene;
}

// The platform transitions behind the kinds 0-33 of TiqNavigation::presentView.
class TiqTransitionTable {
public:
    // A transition of that kind, `duration` seconds long, into `scene`; null for a kind outside 0-33
    // or when the transition cannot be built (a warning names the kind).
    static platform::Scene* make(int kind, float duration, platform::Scene* scene);
};
