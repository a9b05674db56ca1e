#pragma once

#include "platform/actions/EaseBounce.h"

namespace platform {

// Bounces at both ends.
class EaseBounceInOut : public EaseBounce {
public:
    // nullptr when the action is missing.
    static EaseBounceInOut* create(ActionInterval* action);

    EaseBounceInOut* clone() const override;
    // EaseBounceInOut of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    explicit EaseBounceInOut(ActionInterval* action) : EaseBounce(action) {}
    float ease(float t) const override;
};

} // namespace platform
