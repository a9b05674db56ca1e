#pragma once

#include "platform/actions/MoveBy.h"

namespace platform {

// Moves the node to an absolute position; the start is read when the action starts, not when it is
// built. Unlike MoveBy it does not add up with other moves: every step sets the position on the line
// from the start to the end, and the last step puts the node exactly at the end.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 end);

    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }

protected:
    MoveTo(float duration, Vec2 end) : MoveBy(duration, Vec2()), destination_(end) { addsUp_ = false; }

    Vec2 destination_;
};

} // namespace platform
