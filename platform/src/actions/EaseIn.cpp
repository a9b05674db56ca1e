/*
 * Wraps an inner action and raises its progress to the power rate_, so rates above 1 start slowly.
 */
#include "platform/actions/EaseIn.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"
#include "platform/actions/EaseOut.h"

namespace platform {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    if (!action) return nullptr;
    return autoreleased(new EaseIn(action, rate));
}

EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }

// The rate is passed on unchanged because ease::rateOut takes 1 / rate itself.
ActionEase* EaseIn::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseOut::create(back, rate_) : nullptr;
}

float EaseIn::ease(float t) const { return ease::rateIn(t, rate_); }

} // namespace platform
