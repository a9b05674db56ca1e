#pragma once

#include <climits>

namespace platform {

class Ref;
class Node;

// Call-backs by member function. A member function of a class derived from Ref converts to these with
// static_cast (use the helpers below); two selectors compare equal when they name the same member,
// which is how a timer is found again by (target, selector).
using SelectorTimer = void (Ref::*)(float);          // timers: a member of the target taking dt
using SelectorCall = void (Ref::*)();                 // CallFunc
using SelectorCallN = void (Ref::*)(Node*);           // CallFuncN
using SelectorCallND = void (Ref::*)(Node*, void*);   // CallFuncND
using SelectorMenu = void (Ref::*)(Ref* sender);      // a menu item was tapped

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

} // namespace platform
