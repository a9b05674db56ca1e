#pragma once

#include "platform/actions/ActionEase.h"
#include "platform/actions/EaseCurves.h"

namespace platform {

// Base of the elastic eases (EaseElasticIn, EaseElasticOut, EaseElasticInOut): a spring that
// oscillates with the given period, in units of the whole duration.
class EaseElastic : public ActionEase {
public:
    float period() const { return period_; }
    void setPeriod(float period) { period_ = period > 0 ? period : ease::kDefaultElasticPeriod; }

protected:
    EaseElastic(ActionInterval* action, float period) : ActionEase(action) { setPeriod(period); }

    float period_ = ease::kDefaultElasticPeriod;
};

} // namespace platform
