#include "platform/actions/BezierBy.h"

#include "Autoreleased.h"
#include "platform/scene/Node.h"

namespace platform {

BezierBy* BezierBy::create(float duration, const BezierConfig& relative) {
    return autoreleased(new BezierBy(duration, relative));
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
    lastSet_ = start_;
    end_ = start_ + config_.endPosition;
}

void BezierBy::update(float t) {
    if (!target_) return;
    Vec2 offset = t >= 1 ? config_.endPosition
                         : bezierPoint(Vec2(), config_.controlPoint1, config_.controlPoint2, config_.endPosition, t);
    if (addsUp_) start_ += target_->position() - lastSet_;
    // A curve that does not add up owns the position: its end is the absolute point, not a sum
    // that rounds differently.
    lastSet_ = !addsUp_ && t >= 1 ? end_ : start_ + offset;
    target_->setPosition(lastSet_);
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

// The same curve walked backwards, relative to where the forward one ends.
BezierBy* BezierBy::reverse() const {
    BezierConfig back;
    back.controlPoint1 = config_.controlPoint2 - config_.endPosition;
    back.controlPoint2 = config_.controlPoint1 - config_.endPosition;
    back.endPosition = -config_.endPosition;
    return create(duration_, back);
}

} // namespace platform
