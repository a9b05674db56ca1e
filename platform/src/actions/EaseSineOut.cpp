/*
 * Wraps an inner action and shapes its progress with a quarter sine wave that starts fast and
 * slows down.
 */
#include "platform/actions/EaseSineOut.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"
#include "platform/actions/EaseSineIn.h"

namespace platform {

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new EaseSineOut(action));
}

EaseSineOut* EaseSineOut::clone() const { return create(inner_->clone()); }

// EaseSineIn is the exact mirror, so the reversal passes the same points in opposite order.
ActionEase* EaseSineOut::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseSineIn::create(back) : nullptr;
}

float EaseSineOut::ease(float t) const { return ease::sineOut(t); }

} // namespace platform
