/*
 * Turns its target by a fixed angle counted from the rotation read at start. Each update sets an
 * absolute value, so progress outside 0 to 1 simply carries on past the ends.
 */
#include "platform/actions/RotateBy.h"

#include "Autoreleased.h"
#include "platform/scene/Node.h"

namespace platform {

RotateBy* RotateBy::create(float duration, float degrees) { return autoreleased(new RotateBy(duration, degrees)); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->rotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }

RotateBy* RotateBy::reverse() const { return create(duration_, -delta_); }

} // namespace platform
