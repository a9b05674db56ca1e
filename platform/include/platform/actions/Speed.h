#pragma once

#include "platform/actions/Action.h"
#include "platform/actions/ActionInterval.h"
#include "platform/base/RefPtr.h"

namespace platform {

// Runs an interval action faster (speed > 1) or slower (speed < 1); done when the inner one is.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    ActionInterval* innerAction() const { return inner_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    Speed* clone() const override;
    Speed* reverse() const override;

protected:
    Speed(ActionInterval* action, float speed) : inner_(action), speed_(speed) {}

private:
    RefPtr<ActionInterval> inner_;
    float speed_;
};

} // namespace platform
