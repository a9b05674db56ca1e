/*
 * Builds one platform action that starts several actions at once. The two-action, array and
 * variable-list forms only gather their items into a vector; applyWithList makes the spawn.
 */
#include "TiqSpawn.h"

#include "platform/actions/Spawn.h"
#include "platform/base/Log.h"

platform::ActionInterval* TiqSpawn::applyWithList(const std::vector<platform::FiniteTimeAction*>& actions) {
    // Checked here rather than in each form, so that they share one warning and one null result.
    if (actions.empty()) {
        platform::Log::warning("TiqSpawn: no action in the list, no spawn made");
        return nullptr;
    }
    return platform::Spawn::create(actions);
}

platform::ActionInterval* TiqSpawn::applyWithTwoActions(platform::FiniteTimeAction* first,
                                                        platform::FiniteTimeAction* second) {
    return applyWithList(tiqActionsUpToNull(first, second));
}

platform::ActionInterval* TiqSpawn::applyWithArray(TiqArray* actions) {
    return applyWithList(tiqActionsFromArray(actions));
}

platform::ActionInterval* TiqSpawn::applyWithVariableList(platform::FiniteTimeAction* first, va_list args) {
    return applyWithList(tiqActionsFromVariableList(first, args));
}
