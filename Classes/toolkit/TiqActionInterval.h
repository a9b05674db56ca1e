#pragma once

#include "platform/actions/ActionInterval.h"

// An interval action that changes nothing for its duration.
class TiqActionInterval : public platform::ActionInterval {
public:
    static TiqActionInterval* applyActionInterval(float duration);

    platform::Action* clone() const override;
    platform::Action* reverse() const override { return clone(); }
    void update(float) override {}

private:
    TiqActionInterval() = default;
};
