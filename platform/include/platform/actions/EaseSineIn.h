#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

// Gentle sine-shaped start.
class EaseSineIn : public ActionEase {
public:
    // nullptr when the action is missing.
    static EaseSineIn* create(ActionInterval* action);

    EaseSineIn* clone() const override;
    // EaseSineOut of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    explicit EaseSineIn(ActionInterval* action) : ActionEase(action) {}
    float ease(float t) const override;
};

} // namespace platform
