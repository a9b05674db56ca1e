/*
 * Turns the two run-time forms of an action list, a C argument list and a TiqArray, into a plain
 * vector. The vector holds bare pointers and retains nothing.
 */
#include "TiqActionList.h"

#include <string>

#include "TiqArray.h"
#include "platform/base/Log.h"

std::vector<platform::FiniteTimeAction*> tiqActionsFromVariableList(platform::FiniteTimeAction* first,
                                                                    va_list args) {
    std::vector<platform::FiniteTimeAction*> list;
    // The null test comes before each push, so a null first action gives an empty list and no
    // argument is read.
    for (platform::FiniteTimeAction* action = first; action != nullptr;
         action = va_arg(args, platform::FiniteTimeAction*))
        list.push_back(action);
    return list;
}

std::vector<platform::FiniteTimeAction*> tiqActionsFromArray(TiqArray* actions) {
    std::vector<platform::FiniteTimeAction*> list;
    // A null array gives an empty list.
    for (unsigned i = 0; actions && i < actions->fetchObjectCount(); ++i) {
        if (auto* action = actions->fetchObjectAs<platform::FiniteTimeAction>(i))
            list.push_back(action);
        else
            platform::Log::warning("action array: object " + std::to_string(i) +
                                   " is not a finite-time action, skipped");
    }
    return list;
}
