#pragma once

#include <initializer_list>
#include <vector>

#include "platform/actions/ActionInterval.h"
#include "platform/base/RefPtr.h"

namespace platform {

// Runs its actions one after another; the duration is the sum of theirs. Instant actions fire at
// their place in the line (a sequence of instant actions fires them all in its first step, in
// order). A child that starts only when the previous one is done reads the node's state then.
// Time left over when a child ends goes to the next one, so a sequence of delays is exact.
//
// An endless child (RepeatForever) is allowed as the last one that matters: once reached it runs
// by frame time for ever, children after it never run, and the sequence never finishes.
//
// Under an ease the time may run back and forth (followTimeBothWays): the children follow it, each
// started once, when the time first reaches it, and stopped when the sequence stops; an instant
// child fires once, when the time first passes it, and the children after the last timed one only
// at the very end, not at an overshoot.
//
// When a call-back inside the sequence stops the sequence (for example by stopping every action of
// its node or removing the node), nothing after that call-back runs.
class Sequence : public ActionInterval {
public:
    // nullptr entries are skipped. An empty list gives a sequence that does nothing.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    bool isDone() const override;
    bool isEndless() const override { return endlessIndex_ < children_.size(); }
    void followTimeBothWays() override;
    Sequence* clone() const override;
    // The reversed children in the opposite order; nullptr when one of them has no reverse.
    Sequence* reverse() const override;

    std::size_t actionCount() const { return children_.size(); }

protected:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

private:
    // Finishes children until the one running at local time now; false when the sequence was
    // stopped from a child's call-back meanwhile.
    bool finishChildrenBefore(float now, bool atEnd);
    bool startCurrentChild();
    void updateBothWays(float t);
    // The timed child whose span holds local time now (the first or last timed one outside them).
    std::size_t timedChildAt(float now) const;

    std::vector<RefPtr<FiniteTimeAction>> children_;
    std::vector<float> starts_;       // start time of each child within the sequence
    std::size_t endlessIndex_;        // index of the first endless child, or children_.size()
    std::size_t current_ = 0;         // first child not yet finished
    bool currentStarted_ = false;
    bool inEndlessChild_ = false;
    bool bothWays_ = false;
    std::size_t startedCount_ = 0;    // both ways: children started in this run, in order
    std::size_t at_ = 0;              // both ways: the child updated last
};

} // namespace platform
