#pragma once

#include <array>

#include "menus/MiniGame.h"

class TiqImage;

// The fishing line: the stick, the rope hanging from its tip, the ring (drawn in two halves so that a
// fish passes through it) and the two invisible hit areas 30 units left and right of the ring's
// centre. The reel is counted in whole steps of 16 units: 0 is the ring up at (647, 442), each step
// lowers it by 16 and lengthens the rope by 0.05 of the window's height scale, down to step 22 (the
// rope at 1.4). Counting steps instead of adding to the rope's scale brings the ring back exactly to
// its start, however often it goes down and up or is stopped half way.
class FishReel {
public:
    static constexpr int kDeepestStep = 22;
    static constexpr float kStepUnits = 16;
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kRingX = 647;
    static constexpr float kRingUpY = 442;
    static constexpr float kHitAreaOffset = 30;

    void build(MiniGameLayer& game);

    // One step down (false at the deepest step) or up (false once the ring is back at its start),
    // each a 0.1 s move.
    bool lower();
    bool raise();
    // Stops the moves of the rope, the ring and the hit areas where they are.
    void stop();
    // Sends the hit areas far outside the window for good: nothing is judged any more.
    void parkHitAreas();

    int step() const { return step_; }
    bool isUp() const { return step_ <= 0; }
    // Reference y of the ring at a step.
    static float ringY(int step) { return kRingUpY - kStepUnits * static_cast<float>(step); }
    // The rope's scale Y at a step, in units of the window's height scale.
    static float ropeScale(int step) { return 0.3f + 0.05f * static_cast<float>(step); }

    TiqImage* stick() const { return stick_; }
    TiqImage* rope() const { return rope_; }
    TiqImage* ring() const { return ring_; }
    TiqImage* ringTop() const { return ringTop_; }
    TiqImage* leftHitArea() const { return left_; }
    TiqImage* rightHitArea() const { return right_; }

private:
    void moveToStep();

    float u_ = 1, v_ = 1;
    int step_ = 0;
    bool hitAreasParked_ = false;
    TiqImage* stick_ = nullptr;
    TiqImage* rope_ = nullptr;
    TiqImage* ring_ = nullptr;
    TiqImage* ringTop_ = nullptr;
    TiqImage* left_ = nullptr;
    TiqImage* right_ = nullptr;
};
