#include "platform/actions/CallFunc.h"

#include "Autoreleased.h"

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
        (selectorTarget_.get()->*selector_)();
    } else {
        function_();
    }
}

CallFunc* CallFunc::clone() const {
    return selector_ ? create(selectorTarget_.get(), selector_) : create(function_);
}

} // namespace platform
