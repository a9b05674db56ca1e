/*
 * Wraps an inner action and shapes its progress with ease::backOut, which passes the end value and
 * comes back to it; clones and reversals are rebuilt around a copied or reversed inner action.
 */
#include "platform/actions/EaseBackOut.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"
#include "platform/actions/EaseBackIn.h"

namespace platform {

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new EaseBackOut(action));
}

EaseBackOut* EaseBackOut::clone() const { return create(inner_->clone()); }

ActionEase* EaseBackOut::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseBackIn::create(back) : nullptr;
}

// Can exceed 1: t = 0.5 gives about 1.088.
float EaseBackOut::ease(float t) const { return ease::backOut(t); }

} // namespace platform
