#include "platform/actions/RotateTo.h"

#include <cmath>

#include "Autoreleased.h"
#include "platform/scene/Node.h"

namespace platform {

RotateTo* RotateTo::create(float duration, float degrees) { return autoreleased(new RotateTo(duration, degrees)); }

// The short way from the current angle (taken modulo a whole turn, keeping its sign) to the end
// angle. Exactly half a turn goes the way the angles differ: 0 to 180 clockwise, 180 to 0 back, so
// a ball told to rotate to 180 and back to 0 rolls to and fro.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const float start = std::fmod(target->rotation(), 360.0f);
    float turn = std::fmod(end_ - start, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    turn_ = turn;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(t >= 1 ? end_ : end_ - turn_ * (1 - t));
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

} // namespace platform
