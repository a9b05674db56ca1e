/*
 * Builds, copies and reverses the linear bounce ease; clone and reverse both go through the one
 * factory, so their results are autoreleased too.
 */
#include "TiqEaseBounce.h"

platform::ActionInterval* TiqEaseBounce::applyEaseBounce(platform::ActionInterval* action) {
    if (!action) return nullptr;
    auto* ease = new TiqEaseBounce(action);
    ease->autorelease();
    return ease;
}

TiqEaseBounce* TiqEaseBounce::clone() const {
    return static_cast<TiqEaseBounce*>(applyEaseBounce(inner_->clone()));
}

platform::ActionEase* TiqEaseBounce::reverse() const {
    platform::ActionInterval* back = reversedInner();
    // The cast holds because the factory makes nothing but TiqEaseBounce objects.
    return back ? static_cast<TiqEaseBounce*>(applyEaseBounce(back)) : nullptr;
}
