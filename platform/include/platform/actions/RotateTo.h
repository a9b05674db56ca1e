#pragma once

#include "platform/actions/ActionInterval.h"

namespace platform {

// Turns the node to an absolute angle the short way (at most 180 degrees either way). The rotation
// ends exactly at the given angle; on the way it is that angle minus the remaining turn, so it may
// differ from the start value by a whole number of turns (which looks the same).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

protected:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}

    float end_;
    float turn_ = 0;
};

} // namespace platform
