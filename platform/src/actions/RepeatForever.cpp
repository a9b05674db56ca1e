/*
 * Restarts an inner action when it finishes, carrying the time it ran over into the next run so
 * the rhythm does not drift. It overrides step() and drives the inner action directly instead of
 * going through its own progress.
 */
#include "platform/actions/RepeatForever.h"

#include "Autoreleased.h"

namespace platform {

namespace {
// Runs of one step at most: a tiny action under a huge step must not stall the frame.
constexpr int kMaxRunsPerStep = 100;
} // namespace

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) return nullptr;
    return autoreleased(new RepeatForever(action));
}

RepeatForever::RepeatForever(FiniteTimeAction* action) : ActionInterval(action->duration()), inner_(action) {}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (target_) inner_->stop();
    ActionInterval::stop();
}

float RepeatForever::overrun() const {
    auto* interval = dynamic_cast<ActionInterval*>(inner_.get());
    if (!interval) return 0;
    float over = interval->elapsed() - interval->duration();
    return over > 0 ? over : 0;
}

void RepeatForever::step(float dt) {
    unsigned run = runId_;
    inner_->step(dt);
    for (int runs = 0; runId_ == run && inner_->isDone(); ++runs) {
        // Read before the restart begins the inner timing anew: a 1 second action at 1.25 hands
        // 0.25 to its next run.
        float over = overrun();
        inner_->stop();
        inner_->startWithTarget(target_);
        // An action of no length has no time to use up, so it restarts just once a step.
        if (runId_ != run || inner_->duration() <= 0 || runs >= kMaxRunsPerStep) return;
        inner_->step(over);
    }
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back) : nullptr;
}

} // namespace platform
