/*
 * Jumps to a fixed point by turning it into an offset once the start is known.
 */
#include "platform/actions/JumpTo.h"

#include "Autoreleased.h"

namespace platform {

JumpTo* JumpTo::create(float duration, Vec2 end, float height, int jumps) {
    return autoreleased(new JumpTo(duration, end, height, jumps));
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // The base call fills start_, so this must follow it.
    delta_ = destination_ - start_;
    end_ = destination_;
}

JumpTo* JumpTo::clone() const { return create(duration_, destination_, height_, jumps_); }

} // namespace platform
