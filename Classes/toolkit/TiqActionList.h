#pragma once

#include <concepts>
#include <cstdarg>
#include <cstddef>
#include <vector>

#include "platform/actions/ActionInterval.h"

class TiqArray;

// Argument lists of the sequence and spawn factories: each argument is an action or the null that
// ends the list (arguments after the first null are ignored; a list without a null ends with its last
// argument).
template <class T>
concept TiqActionArg = std::convertible_to<T, platform::FiniteTimeAction*> || std::same_as<T, std::nullptr_t>;

template <class... Actions>
std::vector<platform::FiniteTimeAction*> tiqActionsUpToNull(Actions... actions) {
    std::vector<platform::FiniteTimeAction*> list;
    bool ended = false;
    auto take = [&](platform::FiniteTimeAction* action) {
        ended = ended || action == nullptr;
        if (!ended) list.push_back(action);
    };
    (take(actions), ...);
    (void)take;  // an empty list calls it never
    return list;
}

// `first`, then the actions read from the C argument list up to the first null. Every argument of
// such a list must be passed as a platform::FiniteTimeAction* (or null).
std::vector<platform::FiniteTimeAction*> tiqActionsFromVariableList(platform::FiniteTimeAction* first,
                                                                    va_list args);

// The finite-time actions of the array, in order; other objects are logged and skipped.
std::vector<platform::FiniteTimeAction*> tiqActionsFromArray(TiqArray* actions);
