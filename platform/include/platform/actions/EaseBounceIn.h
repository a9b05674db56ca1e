#pragma once

#include "platform/actions/EaseBounce.h"

namespace platform {

// Bounces off the start, ever higher, before leaving it.
class EaseBounceIn : public EaseBounce {
public:
    // nullptr when the action is missing.
    static EaseBounceIn* create(ActionInterval* action);

    EaseBounceIn* clone() const override;
    // EaseBounceOut of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    explicit EaseBounceIn(ActionInterval* action) : EaseBounce(action) {}
    float ease(float t) const override;
};

} // namespace platform
