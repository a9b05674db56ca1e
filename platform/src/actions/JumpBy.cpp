#include "platform/actions/JumpBy.h"

#include <cmath>

#include "Autoreleased.h"
#include "Lerp.h"
#include "platform/scene/Node.h"

namespace platform {

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return autoreleased(new JumpBy(duration, delta, height, jumps));
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
    lastSet_ = start_;
    end_ = start_ + delta_;
}

// Each hop is the parabola 4h * f * (1 - f) over the hop's own progress f, so it starts and lands
// on the line and peaks at h halfway.
void JumpBy::update(float t) {
    if (!target_) return;
    float hops = t * static_cast<float>(jumps_);
    float f = hops - std::floor(hops);
    if (t >= 1) f = 0;
    float lift = 4 * height_ * f * (1 - f);
    if (addsUp_) start_ += target_->position() - lastSet_;
    lastSet_ = (addsUp_ ? start_ + delta_ * t : lerp(start_, end_, t)) + Vec2(0, lift);
    target_->setPosition(lastSet_);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

} // namespace platform
