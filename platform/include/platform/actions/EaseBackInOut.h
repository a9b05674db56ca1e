#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

// Pulls back at the start and overshoots at the end.
class EaseBackInOut : public ActionEase {
public:
    // nullptr when the action is missing.
    static EaseBackInOut* create(ActionInterval* action);

    EaseBackInOut* clone() const override;
    // EaseBackInOut of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    explicit EaseBackInOut(ActionInterval* action) : ActionEase(action) {}
    float ease(float t) const override;
};

} // namespace platform
