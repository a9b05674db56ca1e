#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

// Overshoots the end a little, then comes back to it.
class EaseBackOut : public ActionEase {
public:
    // nullptr when the action is missing.
    static EaseBackOut* create(ActionInterval* action);

    EaseBackOut* clone() const override;
    // EaseBackIn of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    explicit EaseBackOut(ActionInterval* action) : ActionEase(action) {}
    float ease(float t) const override;
};

} // namespace platform
