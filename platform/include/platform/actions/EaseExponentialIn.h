#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

// Exponential start: almost still, then fast.
class EaseExponentialIn : public ActionEase {
public:
    // nullptr when the action is missing.
    static EaseExponentialIn* create(ActionInterval* action);

    EaseExponentialIn* clone() const override;
    // EaseExponentialOut of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    explicit EaseExponentialIn(ActionInterval* action) : ActionEase(action) {}
    float ease(float t) const override;
};

} // namespace platform
