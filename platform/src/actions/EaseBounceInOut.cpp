/*
 * Wraps an inner action and shapes its progress with ease::bounceInOut, which bounces at both ends
 * and crosses 0.5 halfway.
 */
#include "platform/actions/EaseBounceInOut.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"

namespace platform {

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new EaseBounceInOut(action));
}

EaseBounceInOut* EaseBounceInOut::clone() const { return create(inner_->clone()); }

// The curve is its own mirror, so the reversed inner action gets the same easing; no reversed
// inner gives null.
ActionEase* EaseBounceInOut::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseBounceInOut::create(back) : nullptr;
}

float EaseBounceInOut::ease(float t) const { return ease::bounceInOut(t); }

} // namespace platform
