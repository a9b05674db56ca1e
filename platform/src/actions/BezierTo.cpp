/*
 * Follows a curve given in absolute points, converted at each start into offsets from where the
 * node stands.
 */
#include "platform/actions/BezierTo.h"

#include "Autoreleased.h"

namespace platform {

BezierTo* BezierTo::create(float duration, const BezierConfig& absolute) {
    return autoreleased(new BezierTo(duration, absolute));
}

void BezierTo::startWithTarget(Node* target) {
    // Has to run first, as it sets start_; the end_ it derives from the old config_ is replaced
    // below.
    BezierBy::startWithTarget(target);
    config_.controlPoint1 = absolute_.controlPoint1 - start_;
    config_.controlPoint2 = absolute_.controlPoint2 - start_;
    config_.endPosition = absolute_.endPosition - start_;
    end_ = absolute_.endPosition;
}

BezierTo* BezierTo::clone() const { return create(duration_, absolute_); }

} // namespace platform
