/*
 * Wraps an inner action and shapes its progress with ease::elasticOut, which shoots past the end
 * and swings around it ever less.
 */
#include "platform/actions/EaseElasticOut.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"
#include "platform/actions/EaseElasticIn.h"

namespace platform {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    if (!action) return nullptr;
    return autoreleased(new EaseElasticOut(action, period));
}

EaseElasticOut* EaseElasticOut::clone() const { return create(inner_->clone(), period_); }

// EaseElasticIn with the same period is the exact mirror, so the reversal retraces the swings;
// null without a reversed inner action.
ActionEase* EaseElasticOut::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseElasticIn::create(back, period_) : nullptr;
}

float EaseElasticOut::ease(float t) const { return ease::elasticOut(t, period_); }

} // namespace platform
