#include "platform/actions/RotateTo.h"

#include <cmath>

#include "Autoreleased.h"
#include "platform/scene/Node.h"

namespace platform {

RotateTo* RotateTo::create(float duration, float degrees) { return autoreleased(new RotateTo(duration, degrees)); }

// The turn from the current angle to the end angle, brought into [-180, 180).
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    float turn = std::fmod(end_ - target->rotation(), 360.0f);
    if (turn >= 180) turn -= 360;
    if (turn < -180) turn += 360;
    turn_ = turn;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(t >= 1 ? end_ : end_ - turn_ * (1 - t));
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

} // namespace platform
