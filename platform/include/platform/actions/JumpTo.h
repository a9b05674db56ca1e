#pragma once

#include "platform/actions/JumpBy.h"

namespace platform {

// Jumps to an absolute position (read against the position at the start); it owns the position
// outright and lands exactly there.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 end, float height, int jumps);

    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }

protected:
    JumpTo(float duration, Vec2 end, float height, int jumps)
        : JumpBy(duration, Vec2(), height, jumps), destination_(end) {
        addsUp_ = false;
    }

    Vec2 destination_;
};

} // namespace platform
