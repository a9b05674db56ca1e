#include "platform/actions/MoveBy.h"

#include "Autoreleased.h"
#include "Lerp.h"
#include "platform/scene/Node.h"

namespace platform {

MoveBy* MoveBy::create(float duration, Vec2 delta) { return autoreleased(new MoveBy(duration, delta)); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
    lastSet_ = start_;
    end_ = start_ + delta_;
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since our last step shifts our line by as much.
    if (addsUp_) start_ += target_->position() - lastSet_;
    lastSet_ = addsUp_ ? start_ + delta_ * t : lerp(start_, end_, t);
    target_->setPosition(lastSet_);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

} // namespace platform
