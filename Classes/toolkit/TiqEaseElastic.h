#pragma once

#include "platform/actions/EaseCurves.h"
#include "platform/actions/EaseElastic.h"

// The plain elastic ease: carries a period (the platform's default when none is given) but keeps the
// timing linear, like the plain bounce ease; the spring shapes belong to TiqEaseElasticIn / Out / InOut.
class TiqEaseElastic : public platform::EaseElastic {
public:
    // Null when the action is missing.
    static platform::ActionInterval* applyEaseElastic(platform::ActionInterval* action);
    static platform::ActionInterval* applyEaseElastic(platform::ActionInterval* action, float period);

    TiqEaseElastic* clone() const override;
    platform::ActionEase* reverse() const override;

protected:
    TiqEaseElastic(platform::ActionInterval* action, float period) : EaseElastic(action, period) {}
    float ease(float t) const override { return t; }
};
