#include "platform/actions/CallFuncND.h"

#include "Autoreleased.h"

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
        (selectorTarget_.get()->*selector_)(target_, data_);
    } else {
        function_(target_, data_);
    }
}

CallFuncND* CallFuncND::clone() const {
    return selector_ ? create(selectorTarget_.get(), selector_, data_) : create(function_, data_);
}

} // namespace platform
