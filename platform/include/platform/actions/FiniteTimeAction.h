#pragma once

#include "platform/actions/Action.h"

namespace platform {

// An action with a known length in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds < 0 ? 0 : seconds; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    explicit FiniteTimeAction(float seconds = 0) { setDuration(seconds); }

    float duration_ = 0;
};

} // namespace platform
