#pragma once

#include <initializer_list>
#include <vector>

#include "platform/actions/ActionInterval.h"
#include "platform/base/RefPtr.h"

namespace platform {

// Runs its actions together, all started at once; it lasts as long as the longest one and the
// shorter ones simply stay finished. An endless child keeps the spawn running for ever (it runs by
// frame time).
//
// Under an ease the time may run back and forth (followTimeBothWays): no child is stopped before
// the spawn is, a shorter one holds its end while the time is past it and follows when it comes
// back, and instant children fire once, in the first step.
class Spawn : public ActionInterval {
public:
    // nullptr entries are skipped. An empty list gives a spawn that does nothing.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    bool isDone() const override;
    bool isEndless() const override { return hasEndless_; }
    void followTimeBothWays() override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

    std::size_t actionCount() const { return children_.size(); }

protected:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

private:
    std::vector<RefPtr<FiniteTimeAction>> children_;
    // Per child; char, not bool, for plain element access.
    std::vector<char> finished_;
    std::vector<char> endless_;
    bool hasEndless_ = false;
    bool bothWays_ = false;
};

} // namespace platform
