#pragma once

#include "platform/actions/BezierBy.h"

namespace platform {

// Moves the node along a cubic Bezier path given in absolute positions of the parent's space; it owns
// the position outright and ends exactly at the end point.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& absolute);

    void startWithTarget(Node* target) override;
    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }

protected:
    BezierTo(float duration, const BezierConfig& config) : BezierBy(duration, config), absolute_(config) {
        addsUp_ = false;
    }

    BezierConfig absolute_;
};

} // namespace platform
