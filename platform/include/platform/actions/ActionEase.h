#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/RefPtr.h"

namespace platform {

// Runs an interval action with its progress reshaped by an easing curve (platform/actions/
// EaseCurves.h): same duration, same end state, a different pace on the way.
class ActionEase : public ActionInterval {
public:
    ActionInterval* innerAction() const { return inner_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void followTimeBothWays() override { inner_->followTimeBothWays(); }
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

protected:
    explicit ActionEase(ActionInterval* action) : ActionInterval(action->duration()), inner_(action) {
        inner_->followTimeBothWays();
    }
    // For eases without a parameter built the way the parameterised ones are.
    ActionEase(ActionInterval* action, float /*parameter*/) : ActionEase(action) {}
    // The eased progress for progress t.
    virtual float ease(float t) const = 0;
    // The inner action's reverse, or nullptr.
    ActionInterval* reversedInner() const { return inner_->reverse(); }

    RefPtr<ActionInterval> inner_;
};

} // namespace platform
