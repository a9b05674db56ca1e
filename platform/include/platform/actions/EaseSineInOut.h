#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

// Gentle sine shape at both ends.
class EaseSineInOut : public ActionEase {
public:
    // nullptr when the action is missing.
    static EaseSineInOut* create(ActionInterval* action);

    EaseSineInOut* clone() const override;
    // EaseSineInOut of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    explicit EaseSineInOut(ActionInterval* action) : ActionEase(action) {}
    float ease(float t) const override;
};

} // namespace platform
