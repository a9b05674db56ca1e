#pragma once

// Call-back actions: instantly call a method of a target when the action runs (a step of a sequence).
// The template forms take a member pointer of the target's own class, `&Game::fun_done`; a target of
// another class gets no call-back (an error is logged and create gives nullptr). The action does not
// own its target and never calls it once it has been freed (the platform's rule for every call-back
// holder, platform/base/Selectors.h).

#include "platform/actions/ActionInterval.h"
#include "platform/base/Selectors.h"

namespace platform {
class Node;
}

// Calls target's method without arguments.
class TiqCallFunc {
public:
    static platform::FiniteTimeAction* create(platform::Ref* target, platform::SelectorCall method);
    template <class M>
    static platform::FiniteTimeAction* create(platform::Ref* target, void (M::*method)()) {
        return create(target, platform::callSelectorFor(target, method));
    }
};

// Calls target's method with the node running the action.
class TiqCallFuncN {
public:
    static platform::FiniteTimeAction* create(platform::Ref* target, platform::SelectorCallN method);
    template <class M>
    static platform::FiniteTimeAction* create(platform::Ref* target, void (M::*method)(platform::Node*)) {
        return create(target, platform::callNSelectorFor(target, method));
    }
};

// Calls target's method with the node running the action and the data pointer.
class TiqCallFuncND {
public:
    static platform::FiniteTimeAction* create(platform::Ref* target, platform::SelectorCallND method,
                                              void* data);
    template <class M>
    static platform::FiniteTimeAction* create(platform::Ref* target,
                                              void (M::*method)(platform::Node*, void*), void* data) {
        return create(target, platform::callNDSelectorFor(target, method), data);
    }
};
