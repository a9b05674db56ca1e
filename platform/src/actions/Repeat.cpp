/*
 * Plays an inner action a set number of times within one interval, whose length is the inner
 * duration times the count. update() turns progress into elapsed time, ends each run that is due
 * by sending it 1, stops and restarts the inner action, then passes the remainder on as progress
 * of the current run.
 */
#include "platform/actions/Repeat.h"

#include "Autoreleased.h"

namespace platform {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    return autoreleased(new Repeat(action, times));
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->duration() * static_cast<float>(times)), inner_(action), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
    if (times_ == 0) return;
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

void Repeat::followTimeBothWays() {
    if (auto* interval = dynamic_cast<ActionInterval*>(inner_.get())) interval->followTimeBothWays();
}

void Repeat::update(float t) {
    if (!target_ || times_ == 0) return;
    // A changed runId_ tells that the inner action's effects stopped or restarted this one, so the
    // loop must then leave the state alone.
    unsigned run = runId_;
    const float length = inner_->duration();
    const float now = t * duration_;
    while (completed_ < times_) {
        // The last run ends only at the very end: an ease may carry the time past it and back.
        const bool last = completed_ + 1 == times_;
        // With an inner length of 2 and 3 runs, now = 4.5 ends runs at 2 and 4 and leaves the
        // third at 0.25.
        bool runEnds = t == 1 || (!last && hasReached(now, length * static_cast<float>(completed_ + 1)));
        if (!runEnds) break;
        inner_->update(1);
        if (runId_ != run) return;
        inner_->stop();
        innerRunning_ = false;
        ++completed_;
        if (completed_ == times_) return;
        inner_->startWithTarget(target_);
        innerRunning_ = true;
        if (runId_ != run) return;
    }
    // An instant inner action has no progress to share out, and its length would divide by zero.
    if (length > 0) inner_->update((now - length * static_cast<float>(completed_)) / length);
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back, times_) : nullptr;
}

} // namespace platform
