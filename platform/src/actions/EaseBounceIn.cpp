/*
 * Wraps an inner action and shapes its progress with ease::bounceIn, whose bounces grow towards
 * the end.
 */
#include "platform/actions/EaseBounceIn.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"
#include "platform/actions/EaseBounceOut.h"

namespace platform {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new EaseBounceIn(action));
}

EaseBounceIn* EaseBounceIn::clone() const { return create(inner_->clone()); }

// EaseBounceOut is the mirror curve, 1 - f(1 - t), so the reversal retraces the motion; null if
// the inner action yields no reverse.
ActionEase* EaseBounceIn::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseBounceOut::create(back) : nullptr;
}

float EaseBounceIn::ease(float t) const { return ease::bounceIn(t); }

} // namespace platform
