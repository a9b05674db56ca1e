#pragma once

#include <functional>

#include "platform/actions/ActionInstant.h"
#include "platform/base/WeakRef.h"
#include "platform/base/Selectors.h"

namespace platform {

// Like CallFuncN, also handing over a data pointer given at creation (not owned).
class CallFuncND : public ActionInstant {
public:
    // nullptr when the target or the selector is missing.
    static CallFuncND* create(Ref* target, SelectorCallND selector, void* data);
    static CallFuncND* create(std::function<void(Node*, void*)> function, void* data);

    void update(float t) override;
    CallFuncND* clone() const override;
    CallFuncND* reverse() const override { return clone(); }

    void* data() const { return data_; }

protected:
    CallFuncND(Ref* target, SelectorCallND selector, void* data)
        : selectorTarget_(target), selector_(selector), data_(data) {}
    CallFuncND(std::function<void(Node*, void*)> function, void* data) : function_(std::move(function)), data_(data) {}

private:
    WeakRef<Ref> selectorTarget_;
    SelectorCallND selector_ = nullptr;
    std::function<void(Node*, void*)> function_;
    void* data_ = nullptr;
};

} // namespace platform
