/*
 * Runs an interval action along the ease::backInOut curve, and its reverse wraps the reversed
 * inner action in the same kind of ease.
 */
#include "platform/actions/EaseBackInOut.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"

namespace platform {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new EaseBackInOut(action));
}

EaseBackInOut* EaseBackInOut::clone() const { return create(inner_->clone()); }

ActionEase* EaseBackInOut::reverse() const {
    ActionInterval* back = reversedInner();
    // An inner action without a reverse gives null here.
    return back ? EaseBackInOut::create(back) : nullptr;
}

float EaseBackInOut::ease(float t) const { return ease::backInOut(t); }

} // namespace platform
