#pragma once

#include "platform/actions/ProgressTo.h"

namespace platform {

// Moves a progress timer's percentage from one given value to another.
class ProgressFromTo : public ProgressTo {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

    void startWithTarget(Node* target) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

protected:
    ProgressFromTo(float duration, float from, float to) : ProgressTo(duration, to), start_(from) {}

    float start_;
};

} // namespace platform
