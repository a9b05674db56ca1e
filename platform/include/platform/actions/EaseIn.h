#pragma once

#include "platform/actions/EaseRateAction.h"

namespace platform {

// Starts slowly and speeds up: progress^rate.
class EaseIn : public EaseRateAction {
public:
    // nullptr when the action is missing.
    static EaseIn* create(ActionInterval* action, float rate);

    EaseIn* clone() const override;
    // EaseOut of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseIn(ActionInterval* action, float rate) : EaseRateAction(action, rate) {}
    float ease(float t) const override;
};

} // namespace platform
