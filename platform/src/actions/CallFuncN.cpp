#include "platform/actions/CallFuncN.h"

#include "Autoreleased.h"
#include "platform/base/RefPtr.h"

namespace platform {

CallFuncN* CallFuncN::create(Ref* target, SelectorCallN selector) {
    if (!target || !selector) return nullptr;
    return autoreleased(new CallFuncN(target, selector));
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    if (!function) return nullptr;
    return autoreleased(new CallFuncN(std::move(function)));
}

void CallFuncN::update(float) {
    if (!target_) return;
    if (selector_) {
        // A target freed meanwhile is not called; one that frees itself in the call lives until
        // the call returns.
        RefPtr<Ref> held(selectorTarget_.get());
        if (held) (held.get()->*selector_)(target_);
    } else {
        function_(target_);
    }
}

CallFuncN* CallFuncN::clone() const {
    return selector_ ? autoreleased(new CallFuncN(selectorTarget_.get(), selector_)) : create(function_);
}

} // namespace platform
