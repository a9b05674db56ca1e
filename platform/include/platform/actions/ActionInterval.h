#pragma once

#include <algorithm>
#include <cmath>

#include "platform/actions/FiniteTimeAction.h"

namespace platform {

// An action spread over its duration. Every step adds dt to the elapsed time and calls
// update(elapsed / duration), clamped to [0, 1]; the action is done once the elapsed time reaches
// the duration. A zero-duration action calls update(1) and is done in its first step.
//
// Frame times are floats that do not add up exactly (sixty steps of 1/60 s make a little less or
// more than a second), so the elapsed time is summed in double and "reached" allows a tolerance far
// below any frame: a one-second action run at 60 frames per second ends in frame 60, not 61.
class ActionInterval : public FiniteTimeAction {
public:
    float elapsed() const { return static_cast<float>(elapsed_); }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

    // True for actions that never end (RepeatForever, a Sequence that ends in one): a Sequence
    // hands such a child the frame time by step() instead of by update().
    virtual bool isEndless() const { return false; }

    // Called by an ease that wraps the action: from then on the progress handed to update() may go
    // back as well as forth, and beyond [0, 1], until it is exactly 1 at the end. Composites then
    // keep their children started until they stop, so the children can follow the time both ways.
    virtual void followTimeBothWays() {}

    // Tolerance of hasReached, relative to the end time (absolute below one second).
    static constexpr double kTimeTolerance = 1e-5;
    // Whether time `now` has reached time `end`, allowing for the rounding of summed frame times.
    static bool hasReached(double now, double end) {
        return now + kTimeTolerance * std::max(1.0, std::abs(end)) >= end;
    }

protected:
    explicit ActionInterval(float seconds) : FiniteTimeAction(seconds) {}
    // Progress for an elapsed time: elapsed / duration within [0, 1]; 1 for zero duration.
    float progressAt(double elapsedSeconds) const;

    double elapsed_ = 0;
};

} // namespace platform
