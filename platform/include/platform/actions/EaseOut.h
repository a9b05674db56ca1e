#pragma once

#include "platform/actions/EaseRateAction.h"

namespace platform {

// Starts fast and slows down: progress^(1/rate).
class EaseOut : public EaseRateAction {
public:
    // nullptr when the action is missing.
    static EaseOut* create(ActionInterval* action, float rate);

    EaseOut* clone() const override;
    // EaseIn of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseOut(ActionInterval* action, float rate) : EaseRateAction(action, rate) {}
    float ease(float t) const override;
};

} // namespace platform
