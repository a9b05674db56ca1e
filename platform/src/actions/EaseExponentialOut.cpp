/*
 * Wraps an inner action and shapes its progress with ease::exponentialOut, which does most of its
 * travel early and then creeps to the end.
 */
#include "platform/actions/EaseExponentialOut.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"
#include "platform/actions/EaseExponentialIn.h"

namespace platform {

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new EaseExponentialOut(action));
}

EaseExponentialOut* EaseExponentialOut::clone() const { return create(inner_->clone()); }

ActionEase* EaseExponentialOut::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseExponentialIn::create(back) : nullptr;
}

// Halfway through, 1 - 2^-5, about 0.97, of the way is covered; EaseExponentialIn mirrors this.
float EaseExponentialOut::ease(float t) const { return ease::exponentialOut(t); }

} // namespace platform
