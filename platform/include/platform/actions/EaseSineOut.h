#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

// Gentle sine-shaped end.
class EaseSineOut : public ActionEase {
public:
    // nullptr when the action is missing.
    static EaseSineOut* create(ActionInterval* action);

    EaseSineOut* clone() const override;
    // EaseSineIn of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    explicit EaseSineOut(ActionInterval* action) : ActionEase(action) {}
    float ease(float t) const override;
};

} // namespace platform
