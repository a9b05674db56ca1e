#include "platform/actions/CallFuncND.h"

#include "Autoreleased.h"
#include "platform/base/RefPtr.h"

namespace platform {

CallFuncND* CallFuncND::create(Ref* target, SelectorCallND selector, void* data) {
    if (!target || !selector) return nullptr;
    return autoreleased(new CallFuncND(target, selector, data));
}

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> function, void* data) {
    if (!function) return nullptr;
    return autoreleased(new CallFuncND(std::move(function), data));
}

void CallFuncND::update(float) {
    if (!target_) return;
    if (selector_) {
        // A target freed meanwhile is not called; one that frees itself in the call lives until
        // the call returns.
        RefPtr<Ref> held(selectorTarget_.get());
        if (held) (held.get()->*selector_)(target_, data_);
    } else {
        function_(target_, data_);
    }
}

CallFuncND* CallFuncND::clone() const {
    return selector_ ? autoreleased(new CallFuncND(selectorTarget_.get(), selector_, data_)) : create(function_, data_);
}

} // namespace platform
