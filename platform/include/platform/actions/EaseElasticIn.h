#pragma once

#include "platform/actions/EaseElastic.h"
#include "platform/actions/EaseCurves.h"

namespace platform {

// A growing spring oscillation that ends in the move.
class EaseElasticIn : public EaseElastic {
public:
    // nullptr when the action is missing.
    static EaseElasticIn* create(ActionInterval* action, float period = ease::kDefaultElasticPeriod);

    EaseElasticIn* clone() const override;
    // EaseElasticOut of the reversed action; nullptr when that has no reverse.
    ActionEase* reverse() const override;

protected:
    EaseElasticIn(ActionInterval* action, float period) : EaseElastic(action, period) {}
    float ease(float t) const override;
};

} // namespace platform
