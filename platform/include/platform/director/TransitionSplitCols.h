#pragma once

#include "platform/director/TransitionSplit.h"

namespace platform {

// The old scene splits into columns that move up and down by turns.
class TransitionSplitCols final : public TransitionSplit {
public:
    static TransitionSplitCols* create(float duration, Scene* scene) { return createTransition<TransitionSplitCols>(duration, scene); }

protected:
    friend class TransitionScene;
    TransitionSplitCols() : TransitionSplit(true) {}
};

} // namespace platform
