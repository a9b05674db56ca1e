#pragma once

#include "platform/actions/FiniteTimeAction.h"

namespace platform {

// An action spread over its duration. Every step adds dt to the elapsed time and calls
// update(elapsed / duration), clamped to [0, 1]; the action is done once the elapsed time reaches
// the duration. A zero-duration action calls update(1) and is done in its first step.
class ActionInterval : public FiniteTimeAction {
public:
    float elapsed() const { return elapsed_; }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

    // True for actions that never end (RepeatForever, a Sequence that ends in one): a Sequence
    // hands such a child the frame time by step() instead of by update().
    virtual bool isEndless() const { return false; }

protected:
    explicit ActionInterval(float seconds) : FiniteTimeAction(seconds) {}
    // Progress for an elapsed time: elapsed / duration within [0, 1]; 1 for zero duration.
    float progressAt(float elapsedSeconds) const;

    float elapsed_ = 0;
};

} // namespace platform
