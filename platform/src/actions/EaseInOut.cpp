/*
 * Wraps an inner action and applies the power rate_ to each half of its progress, mirrored about
 * the middle.
 */
#include "platform/actions/EaseInOut.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"

namespace platform {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    return autoreleased(new EaseInOut(action, rate));
}

EaseInOut* EaseInOut::clone() const { return create(inner_->clone(), rate_); }

// The symmetric curve serves both directions, so the rate stays as it is.
ActionEase* EaseInOut::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseInOut::create(back, rate_) : nullptr;
}

float EaseInOut::ease(float t) const { return ease::rateInOut(t, rate_); }

} // namespace platform
