/*
 * Builds, copies and reverses the linear elastic ease through one factory, which autoreleases what
 * it makes.
 */
#include "TiqEaseElastic.h"

platform::ActionInterval* TiqEaseElastic::applyEaseElastic(platform::ActionInterval* action) {
    return applyEaseElastic(action, platform::ease::kDefaultElasticPeriod);
}

platform::ActionInterval* TiqEaseElastic::applyEaseElastic(platform::ActionInterval* action, float period) {
    if (!action) return nullptr;
    auto* ease = new TiqEaseElastic(action, period);
    ease->autorelease();
    return ease;
}

TiqEaseElastic* TiqEaseElastic::clone() const {
    // The period is handed over explicitly: the one-argument form would turn a custom 0.5 back
    // into the default.
    return static_cast<TiqEaseElastic*>(applyEaseElastic(inner_->clone(), period()));
}

platform::ActionEase* TiqEaseElastic::reverse() const {
    platform::ActionInterval* back = reversedInner();
    return back ? static_cast<TiqEaseElastic*>(applyEaseElastic(back, period())) : nullptr;
}
