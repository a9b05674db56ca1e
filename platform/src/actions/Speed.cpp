/*
 * Plays another action faster or slower by scaling the time it receives: at speed 2, a step of 0.1
 * s advances the inner action by 0.2 s. The end is decided by the inner action alone.
 */
#include "platform/actions/Speed.h"

#include "Autoreleased.h"

namespace platform {

Speed* Speed::create(ActionInterval* action, float speed) {
    if (!action) return nullptr;
    return autoreleased(new Speed(action, speed));
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    if (target_) inner_->stop();
    Action::stop();
}

void Speed::step(float dt) { inner_->step(dt * speed_); }

bool Speed::isDone() const { return inner_->isDone(); }

Speed* Speed::clone() const { return create(inner_->clone(), speed_); }

Speed* Speed::reverse() const {
    ActionInterval* back = inner_->reverse();
    // The speed stays as it is; only the inner action is turned round.
    return back ? create(back, speed_) : nullptr;
}

} // namespace platform
