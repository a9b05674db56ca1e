/*
 * Wraps an inner action and shapes its progress with a quarter cosine wave that starts slowly.
 */
#include "platform/actions/EaseSineIn.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"
#include "platform/actions/EaseSineOut.h"

namespace platform {

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new EaseSineIn(action));
}

EaseSineIn* EaseSineIn::clone() const { return create(inner_->clone()); }

ActionEase* EaseSineIn::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseSineOut::create(back) : nullptr;
}

// Halfway through, about 0.29 of the way is covered; EaseSineOut, the mirror, covers 0.71.
float EaseSineIn::ease(float t) const { return ease::sineIn(t); }

} // namespace platform
