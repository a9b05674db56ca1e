#include "platform/actions/CallFunc.h"

#include "Autoreleased.h"
#include "platform/base/RefPtr.h"

namespace platform {

CallFunc* CallFunc::create(Ref* target, SelectorCall selector) {
    if (!target || !selector) return nullptr;
    return autoreleased(new CallFunc(target, selector));
}

CallFunc* CallFunc::create(std::function<void()> function) {
    if (!function) return nullptr;
    return autoreleased(new CallFunc(std::move(function)));
}

void CallFunc::update(float) {
    if (!target_) return;
    if (selector_) {
        // A target freed meanwhile is not called; one that frees itself in the call lives until
        // the call returns.
        RefPtr<Ref> held(selectorTarget_.get());
        if (held) (held.get()->*selector_)();
    } else {
        function_();
    }
}

CallFunc* CallFunc::clone() const {
    // A copy of a holder whose target is gone is a holder that calls nothing, not a missing action.
    return selector_ ? autoreleased(new CallFunc(selectorTarget_.get(), selector_)) : create(function_);
}

} // namespace platform
