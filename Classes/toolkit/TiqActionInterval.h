#pragma once

#include "platform/actions/ActionInterval.h"

// An interval action that changes nothing for its duration.
class TiqActionInterval : public platform::ActionInterval {
public:
    static TiqActionInterval* applyActionInterval(float duration);

    TiqActionInterval* clone() const override;
    TiqActionInterval* reverse() const override { return clone(); }
    void update(float) override {}

private:
    explicit TiqActionInterval(float duration) : ActionInterval(duration) {}
};
