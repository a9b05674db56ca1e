/*
 * Turns actions handed over in several shapes into one platform sequence, which runs them one
 * after the other. The other methods here gather their arguments into a vector and pass it to
 * applyWithList, which alone checks for an empty list and calls the platform.
 */
#include "TiqSequence.h"

#include "platform/actions/Sequence.h"
#include "platform/base/Log.h"

platform::ActionInterval* TiqSequence::applyWithList(
    const std::vector<platform::FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        platform::Log::warning("TiqSequence: no action in the list, no sequence made");
        return nullptr;
    }
    return platform::Sequence::create(actions);
}

platform::ActionInterval* TiqSequence::applyWithTwoActions(platform::FiniteTimeAction* first,
                                                           platform::FiniteTimeAction* second) {
    // A null `first` leaves the list empty, so the result is null even when `second` is set.
    return applyWithList(tiqActionsUpToNull(first, second));
}

platform::ActionInterval* TiqSequence::applyWithArray(TiqArray* actions) {
    return applyWithList(tiqActionsFromArray(actions));
}

platform::ActionInterval* TiqSequence::applyWithVariableList(platform::FiniteTimeAction* first,
                                                             va_list args) {
    return applyWithList(tiqActionsFromVariableList(first, args));
}
