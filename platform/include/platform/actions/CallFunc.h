#pragma once

#include <functional>

#include "platform/actions/ActionInstant.h"
#include "platform/base/WeakRef.h"
#include "platform/base/Selectors.h"

namespace platform {

// Calls a member function of a target object or a function, at once. The call happens in the step
// in which the action runs, never after it was stopped. The target is held the way every call-back
// holder holds one (Selectors.h): not owned, and not called once it has been freed.
class CallFunc : public ActionInstant {
public:
    // nullptr when the target or the selector is missing.
    static CallFunc* create(Ref* target, SelectorCall selector);
    static CallFunc* create(std::function<void()> function);

    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override { return clone(); }

protected:
    CallFunc(Ref* target, SelectorCall selector) : selectorTarget_(target), selector_(selector) {}
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}

private:
    WeakRef<Ref> selectorTarget_;
    SelectorCall selector_ = nullptr;
    std::function<void()> function_;
};

} // namespace platform
