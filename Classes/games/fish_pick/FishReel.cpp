/*
 * One step count drives the rope, both ring halves and the hit areas. lower() and raise() change
 * it, then moveToStep() replaces the running actions with moves to targets computed from the
 * count. Their return values tell the caller whether a move was started or is still running.
 */
#include "games/fish_pick/FishReel.h"

#include "toolkit/TiqActions.h"
#include "toolkit/TiqImage.h"

void FishReel::build(MiniGameLayer& game) {
    u_ = game.refU();
    v_ = game.refV();
    step_ = 0;
    stick_ = game.addLayoutPicture("stick_Main.png", 548, 524, 19);
    rope_ = game.addLayoutPicture("stick_rope.png", 646, 605, 18);
    if (rope_) {
        // Anchored at its top edge, the rope lengthens downwards when its scale Y grows.
        rope_->applyAnchorPoint(0.5f, 1);
        rope_->applyScaleY(ropeScale(0) * v_);
    }
    ring_ = game.addPicture("stick_round_full.png", kRingX, kRingUpY, 20);
    ringTop_ = game.addPicture("stick_round_up_half.png", kRingX, kRingUpY, 21);
    for (TiqImage* half : {ring_, ringTop_})
        if (half) half->applyScale(game.refS());
    left_ = game.addLayoutPicture("Fish_Touch.png", kRingX - kHitAreaOffset, kRingUpY, 19);
    right_ = game.addLayoutPicture("Fish_Touch.png", kRingX + kHitAreaOffset, kRingUpY, 19);
    for (TiqImage* area : {left_, right_})
        if (area) area->applyHidden(true);
}

bool FishReel::lower() {
    if (step_ >= kDeepestStep) return false;
    ++step_;
    moveToStep();
    return true;
}

bool FishReel::raise() {
    if (step_ > 0) {
        --step_;
        moveToStep();
        return true;
    }
    // Stopped on its last step up (a touch ended elsewhere): it still has that way to go.
    if (ring_ && ring_->positionY() != ringY(0) * v_ && ring_->numberOfRunningActions() == 0) {
        moveToStep();
        return true;
    }
    // At step 0 the last move may still be running, so the answer stays true until the ring has no
    // actions left.
    return ring_ && ring_->numberOfRunningActions() > 0;
}

void FishReel::stop() {
    for (TiqImage* node : {rope_, ring_, ringTop_, left_, right_})
        if (node) node->stopAllActions();
}

void FishReel::parkHitAreas() {
    // The flag keeps later steps from sending the parked areas back to the ring.
    hitAreasParked_ = true;
    for (TiqImage* area : {left_, right_}) {
        if (!area) continue;
        area->stopAllActions();
        MiniGameLayer::park(area);
    }
}

void FishReel::moveToStep() {
    // Steps can come before the last 0.1 s move ends; without this, two moves would pull one node
    // to different targets.
    stop();
    // The deepest step, 22, gives 442 - 16 * 22 = 90 reference units.
    const float y = ringY(step_) * v_;
    if (rope_) rope_->applyAction(TiqScaleTo::applyScale(kStepSeconds, u_, ropeScale(step_) * v_));
    for (TiqImage* half : {ring_, ringTop_})
        if (half) half->applyAction(TiqMoveTo::applyMove(kStepSeconds, kRingX * u_, y));
    if (hitAreasParked_) return;
    if (left_) left_->applyAction(TiqMoveTo::applyMove(kStepSeconds, (kRingX - kHitAreaOffset) * u_, y));
    if (right_) right_->applyAction(TiqMoveTo::applyMove(kStepSeconds, (kRingX + kHitAreaOffset) * u_, y));
}
