/*
 * Moves to a fixed point by reusing MoveBy, with the offset worked out at start.
 */
#include "platform/actions/MoveTo.h"

#include "Autoreleased.h"
#include "platform/scene/Node.h"

namespace platform {

MoveTo* MoveTo::create(float duration, Vec2 end) { return autoreleased(new MoveTo(duration, end)); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs start_, which the base call has just read.
    delta_ = destination_ - start_;
    end_ = destination_;
}

MoveTo* MoveTo::clone() const { return create(duration_, destination_); }

} // namespace platform
