#pragma once

#include <functional>

#include "platform/actions/ActionInstant.h"
#include "platform/base/WeakRef.h"
#include "platform/base/Selectors.h"

namespace platform {

// Like CallFunc, handing the called function the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    // nullptr when the target or the selector is missing.
    static CallFuncN* create(Ref* target, SelectorCallN selector);
    static CallFuncN* create(std::function<void(Node*)> function);

    void update(float t) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override { return clone(); }

protected:
    CallFuncN(Ref* target, SelectorCallN selector) : selectorTarget_(target), selector_(selector) {}
    explicit CallFuncN(std::function<void(Node*)> function) : function_(std::move(function)) {}

private:
    WeakRef<Ref> selectorTarget_;
    SelectorCallN selector_ = nullptr;
    std::function<void(Node*)> function_;
};

} // namespace platform
