/*
 * Makes the do-nothing timed action and its copies, both autoreleased, so callers must retain one
 * they keep.
 */
#include "TiqActionInterval.h"

TiqActionInterval* TiqActionInterval::applyActionInterval(float duration) {
    auto* action = new TiqActionInterval(duration);
    action->autorelease();
    return action;
}

TiqActionInterval* TiqActionInterval::clone() const { return applyActionInterval(duration()); }
