#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/actions/BezierConfig.h"

namespace platform {

// Moves the node along a cubic Bezier path whose points are relative to the start position. Like
// MoveBy it adds up with other moves of the node; run alone it ends exactly at start + end point.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& relative);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;
    BezierBy* reverse() const override;

protected:
    BezierBy(float duration, const BezierConfig& config) : ActionInterval(duration), config_(config) {}

    BezierConfig config_;  // relative to start_ while running
    bool addsUp_ = true;   // false for BezierTo
    Vec2 start_;
    Vec2 lastSet_;
    Vec2 end_;  // where the curve ends when it does not add up
};

} // namespace platform
