/*
 * Bends the progress of a wrapped action through ease(), calling its update() directly so that
 * this wrapper alone keeps the time.
 */
#include "platform/actions/ActionEase.h"

namespace platform {

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (target_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (target_) inner_->update(ease(t));
}

} // namespace platform
