/*
 * Wraps an inner action and shapes its progress with ease::exponentialIn, which barely moves at
 * first and does most of its travel late.
 */
#include "platform/actions/EaseExponentialIn.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"
#include "platform/actions/EaseExponentialOut.h"

namespace platform {

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new EaseExponentialIn(action));
}

EaseExponentialIn* EaseExponentialIn::clone() const { return create(inner_->clone()); }

ActionEase* EaseExponentialIn::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseExponentialOut::create(back) : nullptr;
}

// Halfway through, only 2^-5, about 0.03, of the way is covered; EaseExponentialOut mirrors this.
float EaseExponentialIn::ease(float t) const { return ease::exponentialIn(t); }

} // namespace platform
