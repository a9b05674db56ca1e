#pragma once

#include "platform/director/TransitionKinds.h"

namespace platform {

// A class for every kind of the table in TransitionKinds.h: TransitionCrossFade, TransitionFade, ...
// TransitionZoomFlipY. Its name is what logs and tests see of a running transition;
// create(duration, scene) makes one into the scene, from the running scene (nullptr without a scene).
#define PLATFORM_TRANSITION_CLASS(Name, ...)                            \
    class Transition##Name final : public TransitionScene {             \
    public:                                                             \
        static Transition##Name* create(float duration, Scene* scene) { \
            return createTransition<Transition##Name>(duration, scene); \
        }                                                               \
                                                                        \
    private:                                                            \
        friend class TransitionScene;                                   \
        Transition##Name() : TransitionScene(TransitionKind::Name) {}   \
    };
PLATFORM_TRANSITION_TABLE(PLATFORM_TRANSITION_CLASS)
#undef PLATFORM_TRANSITION_CLASS

} // namespace platform
