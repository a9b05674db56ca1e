#pragma once

#include "platform/director/TransitionSplit.h"

namespace platform {

// The old scene splits into rows that move left and right by turns.
class TransitionSplitRows final : public TransitionSplit {
public:
    static TransitionSplitRows* create(float duration, Scene* scene) { return createTransition<TransitionSplitRows>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionSplitRows() : TransitionSplit(false) {}
};

} // namespace platform
