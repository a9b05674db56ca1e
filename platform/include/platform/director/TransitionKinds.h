#pragma once

#include "platform/director/TransitionScene.h"

namespace platform {

// The transitions by number, in the order the app's scene navigation numbers them (0 cross-fade,
// 1 fade through black, ... 33 zoom flip about the horizontal axis).
class TransitionKinds {
public:
    static constexpr int kCount = 34;

    // The class name of a kind ("TransitionCrossFade"); "" outside 0..kCount-1.
    static const char* name(int kind);
    // A transition of that kind into the scene; nullptr for a kind outside 0..kCount-1 or no scene.
    static TransitionScene* create(int kind, float duration, Scene* scene);
};

} // namespace platform
