/*
 * Wraps an inner action and shapes its progress with ease::bounceOut, which reaches the end early
 * and then bounces off it.
 */
#include "platform/actions/EaseBounceOut.h"

#include "Autoreleased.h"
#include "platform/actions/EaseCurves.h"
#include "platform/actions/EaseBounceIn.h"

namespace platform {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    if (!action) return nullptr;
    return autoreleased(new EaseBounceOut(action));
}

EaseBounceOut* EaseBounceOut::clone() const { return create(inner_->clone()); }

// Pairs the reversed inner action with the mirror curve of EaseBounceIn, so the bounces come
// first; null when there is no reversed inner action.
ActionEase* EaseBounceOut::reverse() const {
    ActionInterval* back = reversedInner();
    return back ? EaseBounceIn::create(back) : nullptr;
}

float EaseBounceOut::ease(float t) const { return ease::bounceOut(t); }

} // namespace platform
