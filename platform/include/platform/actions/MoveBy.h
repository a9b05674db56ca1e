#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Geometry.h"

namespace platform {

// Moves the node by delta over the duration, from its position when the action starts.
//
// Relative moves add up: each step moves the node by its share of delta and keeps whatever else moved
// the node meanwhile (another move-by, a jump, a direct setPosition), so overlapping move-bys each
// contribute their own distance. Run alone, it ends exactly at start + delta.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}

    // Position = start_ + delta_ * t; false for MoveTo, which owns the position outright.
    bool addsUp_ = true;
    Vec2 delta_;
    Vec2 start_;
    Vec2 lastSet_;  // the position this action set last
    Vec2 end_;      // where the last step puts a move that does not add up
};

} // namespace platform
