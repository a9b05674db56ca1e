#pragma once

#include "platform/actions/MoveBy.h"

namespace platform {

// Moves the node to an absolute position; the start is read when the action starts, not when it is
// built.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 end);

    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }

protected:
    MoveTo(float duration, Vec2 end) : MoveBy(duration, Vec2()), end_(end) {}

    Vec2 end_;
};

} // namespace platform
