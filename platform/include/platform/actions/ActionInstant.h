#pragma once

#include "platform/actions/FiniteTimeAction.h"

namespace platform {

// An action that happens at once: its first step calls update(1) and it is done from then on.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }

protected:
    ActionInstant() : FiniteTimeAction(0) {}

    bool done_ = false;
};

} // namespace platform
