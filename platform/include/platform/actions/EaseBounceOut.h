#pragma once

#include "platform/actions/EaseBounce.h"

namespace platform {

// Drops onto the end and bounces back up ever less, like a ball.
class EaseBounceOut : public EaseBounce {
public:
    // nullptr when the action is missing.
    static EaseBounceOut* create(ActionInterval* action);

    EaseBounceOut* clone() const override;
    // EaseBounceIn of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    explicit EaseBounceOut(ActionInterval* action) : EaseBounce(action) {}
    float ease(float t) const override;
};

} // namespace platform
