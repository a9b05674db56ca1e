#pragma once

#include "platform/actions/BezierBy.h"

namespace platform {

// Moves the node along a cubic Bezier path given in absolute positions of the parent's space.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& absolute);

    void startWithTarget(Node* target) override;
    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }

protected:
    BezierTo(float duration, const BezierConfig& config) : BezierBy(duration, config), absolute_(config) {}

    BezierConfig absolute_;
};

} // namespace platform
