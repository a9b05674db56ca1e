#pragma once

#include "platform/actions/EaseElastic.h"
#include "platform/actions/EaseCurves.h"

namespace platform {

// Reaches the end at once and springs about it, settling.
class EaseElasticOut : public EaseElastic {
public:
    // nullptr when the action is missing.
    static EaseElasticOut* create(ActionInterval* action, float period = ease::kDefaultElasticPeriod);

    EaseElasticOut* clone() const override;
    // EaseElasticIn of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseElasticOut(ActionInterval* action, float period) : EaseElastic(action, period) {}
    float ease(float t) const override;
};

} // namespace platform
