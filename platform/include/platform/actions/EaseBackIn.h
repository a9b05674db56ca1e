#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

// Pulls back a little before going (progress dips below 0).
class EaseBackIn : public ActionEase {
public:
    // nullptr when the action is missing.
    static EaseBackIn* create(ActionInterval* action);

    EaseBackIn* clone() const override;
    // EaseBackOut of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    explicit EaseBackIn(ActionInterval* action) : ActionEase(action) {}
    float ease(float t) const override;
};

} // namespace platform
