#pragma once

#include "platform/actions/Action.h"

// An empty action: does nothing and is done after its first step.
class TiqAction : public platform::Action {
public:
    static TiqAction* create();

    platform::Action* clone() const override;
    bool isDone() const override { return true; }

private:
    TiqAction() = default;
};
