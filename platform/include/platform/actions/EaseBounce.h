#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

// Base of the bounce eases (EaseBounceIn, EaseBounceOut, EaseBounceInOut).
class EaseBounce : public ActionEase {
protected:
    explicit EaseBounce(ActionInterval* action) : ActionEase(action) {}
    EaseBounce(ActionInterval* action, float /*parameter*/) : ActionEase(action) {}
};

} // namespace platform
