/*
 * Moves the target's two scale axes from their values at start to given ends, landing exactly on
 * them at t = 1. A subclass may replace the ends after the base start, since update() reads them
 * afresh each time.
 */
#include "platform/actions/ScaleTo.h"

#include "Autoreleased.h"
#include "Lerp.h"
#include "platform/scene/Node.h"

namespace platform {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(lerp(startX_, endX_, t));
    target_->setScaleY(lerp(startY_, endY_, t));
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

} // namespace platform
