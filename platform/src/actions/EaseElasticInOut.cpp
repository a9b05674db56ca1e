/*
 * Wraps an inner action and shapes its progress with ease::elasticInOut, which swings at the start
 * and the end and keeps its period in copies.
 */
#include "platform/actions/EaseElasticInOut.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"

namespace platform {

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    if (!action) return nullptr;
    return autoreleased(new EaseElasticInOut(action, period));
}

EaseElasticInOut* EaseElasticInOut::clone() const { return create(inner_->clone(), period_); }

// The curve is its own mirror, so the same class and period serve the reversal.
ActionEase* EaseElasticInOut::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseElasticInOut::create(back, period_) : nullptr;
}

float EaseElasticInOut::ease(float t) const { return ease::elasticInOut(t, period_); }

} // namespace platform
