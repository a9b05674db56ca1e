#pragma once

#include "platform/actions/EaseRateAction.h"

namespace platform {

// Slow at both ends, by the rate.
class EaseInOut : public EaseRateAction {
public:
    // nullptr when the action is missing.
    static EaseInOut* create(ActionInterval* action, float rate);

    EaseInOut* clone() const override;
    // EaseInOut of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseInOut(ActionInterval* action, float rate) : EaseRateAction(action, rate) {}
    float ease(float t) const override;
};

} // namespace platform
