/*
 * Plays actions one after another inside a single interval, with starts_ holding when each begins.
 * In the plain way update() finishes the children that are due, starts the next and gives it its
 * share of the progress, and time only moves onward. After followTimeBothWays(), updateBothWays()
 * instead keeps started children running so that progress can go back over them. An endless child
 * closes the timed part: once it is reached, step() goes straight to it. runId_ is compared after
 * starting or updating a child while work remains, since the child may stop or restart the
 * sequence.
 */
#include "platform/actions/Sequence.h"

#include <algorithm>

#include "Autoreleased.h"
#include "platform/base/Log.h"

namespace platform {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return autoreleased(new Sequence(actions));
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(0) {
    float total = 0;
    // A value above the list size means no endless child yet. Only the first one counts, by its
    // index among the children kept, as nulls are skipped.
    std::size_t endless = actions.size() + 1;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            Log::warnOnce("Sequence.null", "Sequence: a null action in the list was skipped");
            continue;
        }
        auto* interval = dynamic_cast<ActionInterval*>(action);
        if (interval && interval->isEndless() && endless > actions.size()) endless = children_.size();
        starts_.push_back(total);
        children_.emplace_back(action);
        // Durations of 1, 2 and 0.5 give starts 0, 1 and 3 and a total of 3.5; an endless child
        // and those after it add nothing.
        if (endless > actions.size()) total += action->duration();
    }
    endlessIndex_ = endless > actions.size() ? children_.size() : endless;
    // The base was built with length 0, as the total is known only now.
    setDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    inEndlessChild_ = false;
    startedCount_ = 0;
    at_ = 0;
}

void Sequence::followTimeBothWays() {
    bothWays_ = true;
    for (auto& child : children_)
        if (auto* interval = dynamic_cast<ActionInterval*>(child.get())) interval->followTimeBothWays();
}

void Sequence::stop() {
    // In two-way mode the started children with a length are still running; instant ones were
    // stopped as they fired.
    if (bothWays_ && target_) {
        for (std::size_t i = 0; i < startedCount_; ++i)
            if (children_[i]->duration() > 0) children_[i]->stop();
        startedCount_ = 0;
    }
    if (currentStarted_ && current_ < children_.size()) children_[current_]->stop();
    currentStarted_ = false;
    inEndlessChild_ = false;
    ActionInterval::stop();
}

void Sequence::step(float dt) {
    if (inEndlessChild_) {
        children_[endlessIndex_]->step(dt);
        return;
    }
    unsigned run = runId_;
    ActionInterval::step(dt);
    // The endless child was reached in this step: give it the time left over.
    if (inEndlessChild_ && runId_ == run && elapsed_ > duration_) {
        // With a timed part of 3 seconds and 3.2 elapsed, the endless child gets 0.2.
        children_[endlessIndex_]->step(static_cast<float>(elapsed_ - duration_));
    }
}

bool Sequence::isDone() const { return !isEndless() && ActionInterval::isDone(); }

bool Sequence::startCurrentChild() {
    unsigned run = runId_;
    children_[current_]->startWithTarget(target_);
    currentStarted_ = true;
    if (current_ == endlessIndex_) inEndlessChild_ = true;
    return runId_ == run;
}

bool Sequence::finishChildrenBefore(float now, bool atEnd) {
    unsigned run = runId_;
    while (current_ < children_.size() && current_ != endlessIndex_) {
        FiniteTimeAction* child = children_[current_].get();
        float end = starts_[current_] + child->duration();
        // At the very end children finish even if their summed times round to just past now.
        if (!atEnd && !hasReached(now, end)) break;
        // A child jumped over by one long step is still started first, so its whole effect is
        // applied.
        if (!currentStarted_ && !startCurrentChild()) return false;
        child->update(1);
        if (runId_ != run) return false;
        child->stop();
        currentStarted_ = false;
        ++current_;
    }
    return true;
}

void Sequence::update(float t) {
    if (!target_ || inEndlessChild_) return;
    if (bothWays_ && !isEndless()) {
        updateBothWays(t);
        return;
    }
    float now = t * duration_;
    if (!finishChildrenBefore(now, t >= 1)) return;
    if (current_ >= children_.size()) return;
    if (!currentStarted_ && !startCurrentChild()) return;
    FiniteTimeAction* child = children_[current_].get();
    // A zero-length child that is not due yet (an ease can hold the time below 0) waits.
    if (current_ == endlessIndex_ || child->duration() <= 0) return;
    // With a start of 1 and a length of 2, now = 2 gives the child 0.5.
    child->update((now - starts_[current_]) / child->duration());
}

// Finds the last child with a length that has begun by now. Before the first such start it settles
// on that first one, and with none at all on the last child, so the list must not be empty. Starts
// 0, 1 and 3 with now = 2 give index 1.
std::size_t Sequence::timedChildAt(float now) const {
    std::size_t found = children_.size();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->duration() <= 0) continue;
        if (found != children_.size() && starts_[i] > now) break;
        found = i;
    }
    return found == children_.size() ? children_.size() - 1 : found;
}

void Sequence::updateBothWays(float t) {
    if (children_.empty()) return;
    const unsigned run = runId_;
    const float now = t * duration_;
    const std::size_t due = t == 1 ? children_.size() - 1 : timedChildAt(now);
    // Children started in this call have already been sent to their end, so the forward loop below
    // must stop at the old count. at_ still holds the child of the previous update, and the gap to
    // due tells which ones were crossed.
    const std::size_t startedBefore = startedCount_;
    // Children reached for the first time start in order; those passed on the way end, instant
    // ones fire (and are done with).
    while (startedCount_ <= due) {
        FiniteTimeAction* child = children_[startedCount_].get();
        child->startWithTarget(target_);
        if (runId_ != run) return;
        const bool passed = startedCount_ < due || child->duration() <= 0;
        ++startedCount_;
        if (!passed) continue;
        child->update(1);
        if (runId_ != run) return;
        if (child->duration() <= 0) child->stop();
    }
    // Back over children passed before: each returns to its start, the latest first.
    for (std::size_t i = at_; i > due; --i) {
        // Instant children have fired and stopped, so they are left out when time runs back.
        if (children_[i]->duration() <= 0) continue;
        children_[i]->update(0);
        if (runId_ != run) return;
    }
    // Forward over children started before: each to its end.
    for (std::size_t i = at_; i < std::min(due, startedBefore); ++i) {
        if (children_[i]->duration() <= 0) continue;
        children_[i]->update(1);
        if (runId_ != run) return;
    }
    at_ = due;
    FiniteTimeAction* child = children_[due].get();
    if (child->duration() > 0) child->update(t == 1 ? 1 : (now - starts_[due]) / child->duration());
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(children_.size());
    for (const auto& child : children_) copies.push_back(child->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(children_.size());
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        // One child without a reverse leaves the whole sequence without one.
        if (!back) return nullptr;
        reversed.push_back(back);
    }
    return create(reversed);
}

} // namespace platform
