/*
 * Runs a progress change from a given percentage rather than the timer's current one; the reverse
 * swaps the two ends.
 */
#include "platform/actions/ProgressFromTo.h"

#include "Autoreleased.h"

namespace platform {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return autoreleased(new ProgressFromTo(duration, fromPercentage, toPercentage));
}

void ProgressFromTo::startWithTarget(Node* target) {
    ProgressTo::startWithTarget(target);
    // The base call sets from_ to the timer's own value, so this must come after it.
    from_ = start_;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, start_, to_); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, start_); }

} // namespace platform
