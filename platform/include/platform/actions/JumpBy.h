#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Geometry.h"

namespace platform {

// Moves the node by delta in the given number of hops, each a parabola of the given height above
// the straight line from start to end. Like MoveBy it adds up with other moves of the node (a run
// and a jump at once); run alone it lands exactly at start + delta.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}

    Vec2 delta_;
    float height_;
    int jumps_;
    bool addsUp_ = true;  // false for JumpTo
    Vec2 start_;
    Vec2 lastSet_;
    Vec2 end_;  // where the last hop lands when the jump does not add up
};

} // namespace platform
