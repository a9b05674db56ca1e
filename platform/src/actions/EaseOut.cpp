/*
 * Wraps an inner action and raises its progress to the power 1 / rate_, so rates above 1 start
 * fast.
 */
#include "platform/actions/EaseOut.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"
#include "platform/actions/EaseIn.h"

namespace platform {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    return autoreleased(new EaseOut(action, rate));
}

EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }

// EaseIn gets the same rate, not its reciprocal, since only ease::rateOut inverts it.
ActionEase* EaseOut::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseIn::create(back, rate_) : nullptr;
}

float EaseOut::ease(float t) const { return ease::rateOut(t, rate_); }

} // namespace platform
