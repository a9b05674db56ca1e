/*
 * Runs an interval action along the ease::backIn curve; the reverse swaps in EaseBackOut, so the
 * motion retraces itself.
 */
#include "platform/actions/EaseBackIn.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"
#include "platform/actions/EaseBackOut.h"

namespace platform {

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new EaseBackIn(action));
}

EaseBackIn* EaseBackIn::clone() const { return create(inner_->clone()); }

ActionEase* EaseBackIn::reverse() const {
    // Null when the inner action has no reverse, and then this ease has none either.
    ActionInterval* back = reversedInner();
    return back ? EaseBackOut::create(back) : nullptr;
}

float EaseBackIn::ease(float t) const { return ease::backIn(t); }

} // namespace platform
