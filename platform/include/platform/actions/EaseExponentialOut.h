#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

// Exponential end: fast, then settling.
class EaseExponentialOut : public ActionEase {
public:
    // nullptr when the action is missing.
    static EaseExponentialOut* create(ActionInterval* action);

    EaseExponentialOut* clone() const override;
    // EaseExponentialIn of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    explicit EaseExponentialOut(ActionInterval* action) : ActionEase(action) {}
    float ease(float t) const override;
};

} // namespace platform
