/*
 * Wraps an inner action and shapes its progress with half a cosine wave, gentle at both ends.
 */
#include "platform/actions/EaseSineInOut.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"

namespace platform {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new EaseSineInOut(action));
}

EaseSineInOut* EaseSineInOut::clone() const { return create(inner_->clone()); }

// The wave is symmetric about its midpoint, so the reversal keeps this easing.
ActionEase* EaseSineInOut::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseSineInOut::create(back) : nullptr;
}

float EaseSineInOut::ease(float t) const { return ease::sineInOut(t); }

} // namespace platform
