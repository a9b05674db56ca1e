/*
 * Adds up frame times and hands update() the elapsed share of the duration, from 0 to 1.
 */
#include "platform/actions/ActionInterval.h"

namespace platform {

bool ActionInterval::isDone() const { return hasReached(elapsed_, duration_); }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    // A negative dt counts as zero, so progress never runs backwards.
    elapsed_ += dt > 0 ? dt : 0;
    update(progressAt(elapsed_));
}

float ActionInterval::progressAt(double elapsedSeconds) const {
    // A duration of zero or less is complete at once and never reaches the division below.
    if (duration_ <= 0 || hasReached(elapsedSeconds, duration_)) return 1;
    if (elapsedSeconds <= 0) return 0;
    return static_cast<float>(elapsedSeconds / duration_);
}

} // namespace platform
