#pragma once

#include "platform/actions/EaseBounce.h"

// The plain bounce ease: a bounce ease whose timing stays linear (the bounce shapes belong to
// TiqEaseBounceIn / Out / InOut). The strip's page moves use it.
class TiqEaseBounce : public platform::EaseBounce {
public:
    // Null when the action is missing.
    static platform::ActionInterval* applyEaseBounce(platform::ActionInterval* action);

    TiqEaseBounce* clone() const override;
    platform::ActionEase* reverse() const override;

protected:
    explicit TiqEaseBounce(platform::ActionInterval* action) : EaseBounce(action) {}
    float ease(float t) const override { return t; }
};
