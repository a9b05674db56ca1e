#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/RefPtr.h"

namespace platform {

// Runs its action again and again until stopped; it is never done. Each run starts anew from the
// node's state; time left over at the end of a run goes into the next. A zero-length action runs
// once per frame.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }
    bool isEndless() const override { return true; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    FiniteTimeAction* innerAction() const { return inner_.get(); }

protected:
    explicit RepeatForever(FiniteTimeAction* action);

private:
    float overrun() const;

    RefPtr<FiniteTimeAction> inner_;
};

} // namespace platform
