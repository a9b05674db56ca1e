/*
 * Wraps an inner action and shapes its progress with ease::elasticIn, which swings ever wider
 * before reaching the end.
 */
#include "platform/actions/EaseElasticIn.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"
#include "platform/actions/EaseElasticOut.h"

namespace platform {

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    if (!action) return nullptr;
    return autoreleased(new EaseElasticIn(action, period));
}

// The period travels with clones and reversals, so they swing alike; ease::elasticIn swaps a value
// of zero or less for the default.
EaseElasticIn* EaseElasticIn::clone() const { return create(inner_->clone(), period_); }

ActionEase* EaseElasticIn::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseElasticOut::create(back, period_) : nullptr;
}

float EaseElasticIn::ease(float t) const { return ease::elasticIn(t, period_); }

} // namespace platform
