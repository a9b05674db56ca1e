/*
 * Forwards each easing request to the platform's ease of the same kind and returns the result
 * unchanged, so ownership follows the platform's factories. No state is kept between calls. The
 * elastic forms without a period call their two-argument overload, so each elastic kind is built
 * in one place.
 */
#include "TiqEases.h"

#include "platform/actions/Eases.h"

using platform::ActionInterval;
using platform::ease::kDefaultElasticPeriod;

// The platform's ease factories already give null for a missing inner action.

ActionInterval* TiqEaseIn::applyEaseIn(ActionInterval* action, float rate) {
    // The rate is passed on as given; no range is enforced here.
    return platform::EaseIn::create(action, rate);
}
ActionInterval* TiqEaseOut::applyEaseOut(ActionInterval* action, float rate) {
    return platform::EaseOut::create(action, rate);
}
ActionInterval* TiqEaseInOut::applyEaseInOut(ActionInterval* action, float rate) {
    return platform::EaseInOut::create(action, rate);
}

ActionInterval* TiqEaseBackIn::applyAction(ActionInterval* action) {
    return platform::EaseBackIn::create(action);
}
ActionInterval* TiqEaseBackOut::applyAction(ActionInterval* action) {
    return platform::EaseBackOut::create(action);
}
ActionInterval* TiqEaseBackInOut::applyAction(ActionInterval* action) {
    return platform::EaseBackInOut::create(action);
}

ActionInterval* TiqEaseElasticIn::applyEaseElasticIn(ActionInterval* action) {
    // Filling in the default here keeps both overloads identical apart from the period.
    return applyEaseElasticIn(action, kDefaultElasticPeriod);
}
ActionInterval* TiqEaseElasticIn::applyEaseElasticIn(ActionInterval* action, float period) {
    return platform::EaseElasticIn::create(action, period);
}
ActionInterval* TiqEaseElasticOut::applyEaseElasticOut(ActionInterval* action) {
    return applyEaseElasticOut(action, kDefaultElasticPeriod);
}
ActionInterval* TiqEaseElasticOut::applyEaseElasticOut(ActionInterval* action, float period) {
    return platform::EaseElasticOut::create(action, period);
}
ActionInterval* TiqEaseElasticInOut::applyEaseElasticInOut(ActionInterval* action) {
    return applyEaseElasticInOut(action, kDefaultElasticPeriod);
}
ActionInterval* TiqEaseElasticInOut::applyEaseElasticInOut(ActionInterval* action, float period) {
    return platform::EaseElasticInOut::create(action, period);
}

// The result is the platform's own bounce class, not a TiqEaseBounce, so it must not be cast to
// that type. The same holds for the Out and InOut forms below.
ActionInterval* TiqEaseBounceIn::applyEaseBounceIn(ActionInterval* action) {
    return platform::EaseBounceIn::create(action);
}
ActionInterval* TiqEaseBounceOut::applyEaseBounceOut(ActionInterval* action) {
    return platform::EaseBounceOut::create(action);
}
ActionInterval* TiqEaseBounceInOut::applyEaseBounceInOut(ActionInterval* action) {
    return platform::EaseBounceInOut::create(action);
}
