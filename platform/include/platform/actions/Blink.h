#pragma once

#include "platform/actions/ActionInterval.h"

namespace platform {

// Blinks the node the given number of times over the duration: each blink is hidden for the first
// half and shown for the second. When it ends (or is stopped) the node gets back the visibility it
// had at the start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned blinks);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;
    Blink* reverse() const override;

protected:
    Blink(float duration, unsigned blinks) : ActionInterval(duration), blinks_(blinks) {}

    unsigned blinks_;
    bool originalVisible_ = true;
};

} // namespace platform
