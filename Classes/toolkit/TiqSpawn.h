#pragma once

#include <cstdarg>
#include <vector>

#include "TiqActionList.h"

// Runs actions together (the spawn ends when the longest ends). Every factory gives null when the
// list holds no action.
class TiqSpawn {
public:
    // applySpawn(a, b, c, nullptr): the list ends at the first null.
    template <TiqActionArg... Rest>
    static platform::ActionInterval* applySpawn(platform::FiniteTimeAction* first, Rest... rest) {
        return applyWithList(tiqActionsUpToNull(first, rest...));
    }
    static platform::ActionInterval* applyWithTwoActions(platform::FiniteTimeAction* first,
                                                         platform::FiniteTimeAction* second);
    static platform::ActionInterval* applyWithArray(TiqArray* actions);
    // For callers that already hold a C variable argument list (items are FiniteTimeAction*, ending with
    // null).
    static platform::ActionInterval* applyWithVariableList(platform::FiniteTimeAction* first, va_list args);
    static platform::ActionInterval* applyWithList(const std::vector<platform::FiniteTimeAction*>& actions);
};
