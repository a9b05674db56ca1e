#pragma once

#include "platform/actions/EaseElastic.h"
#include "platform/actions/EaseCurves.h"

namespace platform {

// Spring oscillation at both ends.
class EaseElasticInOut : public EaseElastic {
public:
    // nullptr when the action is missing.
    static EaseElasticInOut* create(ActionInterval* action, float period = ease::kDefaultElasticPeriod);

    EaseElasticInOut* clone() const override;
    // EaseElasticInOut of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseElasticInOut(ActionInterval* action, float period) : EaseElastic(action, period) {}
    float ease(float t) const override;
};

} // namespace platform
