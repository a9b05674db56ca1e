#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/RefPtr.h"

namespace platform {

// Runs its action the given number of times, one after another; each run starts anew from the
// node's state at that moment (so a relative move adds up) and ends in the action's exact end state.
// An instant (or zero-length) action repeated n times fires n times in the first step.
//
// Runs only ever advance: when an ease carries the time back into an earlier run, the current run
// is handed a progress below 0 (which a move extends backwards along its line); the last run ends
// only when the progress is exactly 1.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void followTimeBothWays() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* innerAction() const { return inner_.get(); }
    unsigned times() const { return times_; }

protected:
    Repeat(FiniteTimeAction* action, unsigned times);

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

} // namespace platform
