/*
 * Wraps an inner action and shapes its progress with ease::exponentialInOut, slow at both ends and
 * steep around the middle.
 */
#include "platform/actions/EaseExponentialInOut.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"

namespace platform {

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new EaseExponentialInOut(action));
}

EaseExponentialInOut* EaseExponentialInOut::clone() const { return create(inner_->clone()); }

// The curve is symmetric about its midpoint, so reversing only the inner action is enough; null if
// that cannot be had.
ActionEase* EaseExponentialInOut::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseExponentialInOut::create(back) : nullptr;
}

float EaseExponentialInOut::ease(float t) const { return ease::exponentialInOut(t); }

} // namespace platform
