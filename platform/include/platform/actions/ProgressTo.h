#pragma once

#include "platform/actions/ActionInterval.h"

namespace platform {

class ProgressTimer;

// Moves a progress timer's percentage from its value at the start to the given one (0-100). On a
// node that is not a progress timer it only waits out its duration, with one warning.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ProgressTo* clone() const override;

protected:
    ProgressTo(float duration, float percentage) : ActionInterval(duration), to_(percentage) {}

    ProgressTimer* timer_ = nullptr;
    float from_ = 0;
    float to_;
};

} // namespace platform
