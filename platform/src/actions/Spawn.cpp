/*
 * Runs several finite actions side by side on one target and lasts as long as the longest of them.
 * Finite children are driven through update, which turns the shared progress into each child's
 * own; endless ones are fed raw time in step. The vectors children_, endless_ and finished_ run in
 * parallel, one entry per child kept. Calls to children may change runId_, so the loops that start
 * or update them compare it with a saved copy and give up when it differs.
 */
#include "platform/actions/Spawn.h"

#include <algorithm>

#include "Autoreleased.h"
#include "platform/base/Log.h"

namespace platform {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return autoreleased(new Spawn(actions)); }

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(0) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            Log::warnOnce("Spawn.null", "Spawn: a null action in the list was skipped");
            continue;
        }
        auto* interval = dynamic_cast<ActionInterval*>(action);
        bool endless = interval && interval->isEndless();
        children_.emplace_back(action);
        // Pushed together with children_, after the null check, so that a skipped null does not
        // shift the indices.
        endless_.push_back(endless ? 1 : 0);
        if (endless) {
            hasEndless_ = true;
        } else {
            // An endless child has no say in the length. Lengths of 1, 3 and endless give a
            // duration of 3.
            longest = std::max(longest, action->duration());
        }
    }
    finished_.assign(children_.size(), 0);
    setDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    unsigned run = runId_;
    // Flags left from an earlier run would make update skip those children.
    std::fill(finished_.begin(), finished_.end(), 0);
    for (auto& child : children_) {
        child->startWithTarget(target);
        // A changed runId_ means this start is no longer the current one, so the remaining
        // children are not started for it.
        if (runId_ != run) return;
    }
}

void Spawn::stop() {
    if (target_) {
        for (std::size_t i = 0; i < children_.size(); ++i) {
            // A child that reached its end was already stopped by update; the flag keeps it from
            // being stopped twice.
            if (!finished_[i]) children_[i]->stop();
            finished_[i] = 1;
        }
    }
    ActionInterval::stop();
}

void Spawn::step(float dt) {
    unsigned run = runId_;
    ActionInterval::step(dt);
    if (!hasEndless_) return;
    for (std::size_t i = 0; i < children_.size() && runId_ == run; ++i) {
        // Endless children get dt itself, so they keep moving after the finite ones have ended,
        // and an easing of this action's progress does not reach them.
        if (endless_[i]) children_[i]->step(dt);
    }
}

// Passed down so that nested intervals also stay ready for time that runs backwards.
void Spawn::followTimeBothWays() {
    bothWays_ = true;
    for (auto& child : children_)
        if (auto* interval = dynamic_cast<ActionInterval*>(child.get())) interval->followTimeBothWays();
}

void Spawn::update(float t) {
    if (!target_) return;
    unsigned run = runId_;
    float now = t * duration_;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        FiniteTimeAction* child = children_[i].get();
        if (finished_[i] || endless_[i]) continue;
        float length = child->duration();
        // In this mode a child is not marked finished before t is exactly 1, since the time may
        // still come back below its end. With a duration of 4 and a child of 2, t = 0.75 gives 3 /
        // 2, held at 1; t = 0.25 later gives 0.5 and rewinds it.
        if (bothWays_ && length > 0 && t != 1) {
            // The longest child takes the eased time as it is; a shorter one holds its end.
            child->update(length >= duration_ ? t : std::min(now / length, 1.0f));
            if (runId_ != run) return;
        } else if (t >= 1 || hasReached(now, length)) {
            // The child gets its exact end value before it is stopped, even if the frame jumped
            // past its end.
            child->update(1);
            if (runId_ != run) return;
            child->stop();
            finished_[i] = 1;
        } else if (length > 0) {
            child->update(now / length);
            if (runId_ != run) return;
        }
    }
}

// One endless child keeps the whole action running until it is stopped from outside.
bool Spawn::isDone() const { return !hasEndless_ && ActionInterval::isDone(); }

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(children_.size());
    for (const auto& child : children_) copies.push_back(child->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    reversed.reserve(children_.size());
    for (const auto& child : children_) {
        FiniteTimeAction* back = child->reverse();
        // One child without a reverse makes the whole group irreversible; leaving it out would
        // give a reverse that undoes only part.
        if (!back) return nullptr;
        reversed.push_back(back);
    }
    return create(reversed);
}

} // namespace platform
