#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

// Base of the eases shaped by a rate (the power of the curve): EaseIn, EaseOut, EaseInOut.
class EaseRateAction : public ActionEase {
public:
    float rate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }

protected:
    EaseRateAction(ActionInterval* action, float rate) : ActionEase(action), rate_(rate > 0 ? rate : 1) {}

    float rate_;
};

} // namespace platform
