#pragma once

#include <climits>

#include "platform/base/Ref.h"

namespace platform {

class Ref;
class Node;

// Call-backs by member function. A member function of a class derived from Ref converts to these with
// static_cast (use the helpers below); two selectors compare equal when they name the same member,
// which is how a timer is found again by (target, selector).
//
// Ownership, the one rule for every holder of a call-back (call-func actions, menu items, timers):
// the holder does not own its target, and never calls a target that has been freed. Call-func
// actions and menu items hold a WeakRef to it; a timer belongs to its target, which cancels it when
// it is freed. While a call runs, the target is held, so it may remove or free itself inside.
//
// A selector of class T may only be called on an object of class T. The helpers below cast without
// looking at any object; where the target comes as a plain Ref*, bind through selectorFor, which
// checks the target's class and gives nullptr (no call-back) for the wrong one.
using SelectorTimer = void (Ref::*)(float);          // timers: a member of the target taking dt
using SelectorCall = void (Ref::*)();                 // CallFunc
using SelectorCallN = void (Ref::*)(Node*);           // CallFuncN
using SelectorCallND = void (Ref::*)(Node*, void*);   // CallFuncND
using SelectorMenu = void (Ref::*)(Ref* sender);      // a menu item was tapped

// Logs that a call-back's member belongs to another class than its target (or that there is none).
void reportWrongSelectorTarget(const Ref* target, const char* kind);

// Repeat count of a timer that never stops.
inline constexpr unsigned kRepeatForever = UINT_MAX;

template <class T>
SelectorTimer timerSelector(void (T::*member)(float)) {
    return static_cast<SelectorTimer>(member);
}
template <class T>
SelectorCall callSelector(void (T::*member)()) {
    return static_cast<SelectorCall>(member);
}
template <class T>
SelectorCallN callNSelector(void (T::*member)(Node*)) {
    return static_cast<SelectorCallN>(member);
}
template <class T>
SelectorCallND callNDSelector(void (T::*member)(Node*, void*)) {
    return static_cast<SelectorCallND>(member);
}
template <class T>
SelectorMenu menuSelector(void (T::*member)(Ref*)) {
    return static_cast<SelectorMenu>(member);
}

// The member as a selector when the target is an object of class T, else nullptr (and a logged
// error naming the call-back kind).
template <class Selector, class T, class Member>
Selector selectorFor(const Ref* target, Member member, const char* kind) {
    if (dynamic_cast<const T*>(target) != nullptr) return static_cast<Selector>(member);
    reportWrongSelectorTarget(target, kind);
    return nullptr;
}
template <class T>
SelectorCall callSelectorFor(const Ref* target, void (T::*member)()) {
    return selectorFor<SelectorCall, T>(target, member, "call-func");
}
template <class T>
SelectorCallN callNSelectorFor(const Ref* target, void (T::*member)(Node*)) {
    return selectorFor<SelectorCallN, T>(target, member, "call-func-n");
}
template <class T>
SelectorCallND callNDSelectorFor(const Ref* target, void (T::*member)(Node*, void*)) {
    return selectorFor<SelectorCallND, T>(target, member, "call-func-nd");
}
template <class T>
SelectorMenu menuSelectorFor(const Ref* target, void (T::*member)(Ref*)) {
    return selectorFor<SelectorMenu, T>(target, member, "menu item");
}
template <class T>
SelectorTimer timerSelectorFor(const Ref* target, void (T::*member)(float)) {
    return selectorFor<SelectorTimer, T>(target, member, "timer");
}

} // namespace platform
