#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

// Exponential at both ends.
class EaseExponentialInOut : public ActionEase {
public:
    // nullptr when the action is missing.
    static EaseExponentialInOut* create(ActionInterval* action);

    EaseExponentialInOut* clone() const override;
    // EaseExponentialInOut of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    explicit EaseExponentialInOut(ActionInterval* action) : ActionEase(action) {}
    float ease(float t) const override;
};

} // namespace platform
