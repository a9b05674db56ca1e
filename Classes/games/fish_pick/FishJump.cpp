/*
 * Builds the arc with its five hidden fish and plays the leap. The fish are children of the arc,
 * so one action list on the arc turns, bends and hides them all together. A caller picks the
 * colour with hideFish and showFish and then calls swing, which changes nothing about which fish
 * is showing. Pictures that could not be made stay null and are passed over.
 */
#include "games/fish_pick/FishJump.h"

#include <vector>

#include "platform/actions/RotateBy.h"
#include "platform/actions/RotateTo.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSpawn.h"

namespace {

// The jump fish on the arc, one per colour, at fractions of the arc's width.
struct JumpFish {
    const char* file;
    float widthFraction;
};
// In the order of the colour groups, one kind from each: kinds 1, 4, 8, 11 and 14 fall into groups
// 1 to 5.
constexpr std::array<JumpFish, FishJump::kColours> kJumpFish = {{{"Fish_11.png", 1.0f / 400},
                                                                 {"Fish_41.png", 1.0f / 11},
                                                                 {"Fish_83.png", 1.0f / 6},
                                                                 {"Fish_111.png", 1.0f / 4},
                                                                 {"Fish_141.png", 1.0f / 3}}};

// The arc's swing: ten steps of 0.1 s, each a turn (degrees) with the arc's width scale.
struct SwingStep {
    float degrees, widthScale;
};
// The turns add up to 180 degrees and the ten steps to one second. The width shrinks to 0.6 near
// the middle and is back at 1 on the last step, so the next swing starts from full width.
constexpr std::array<SwingStep, 10> kSwing = {{{10, 0.91f},
                                               {10, 0.82f},
                                               {20, 0.7f},
                                               {20, 0.65f},
                                               {20, 0.6f},
                                               {20, 0.61f},
                                               {30, 0.65f},
                                               {20, 0.7f},
                                               {20, 0.88f},
                                               {10, 1.0f}}};
}  // namespace

void FishJump::build(MiniGameLayer& game) {
    u_ = game.refU();
    v_ = game.refV();
    arc_ = game.addPicture("image_Rotate.png", 512, 414, 20);
    if (!arc_) return;
    // Rotation and scaling work about the anchor, so the right end stays put while the rest of the
    // arc swings round it.
    arc_->applyAnchorPoint(1, 0.5f);
    arc_->applyScaleX(1.05f * u_);
    arc_->applyScaleY(1);
    const platform::Size size = arc_->contentSize();
    for (std::size_t c = 0; c < kJumpFish.size(); ++c) {
        TiqImage* jumper = TiqImage::imageAdd(arc_, kJumpFish[c].file,
                                              size.width * kJumpFish[c].widthFraction, size.height / 2);
        if (!jumper) continue;
        jumper->applyRotation(100);
        jumper->applyScaleX(u_);
        jumper->applyScaleY(0.5f * v_);
        jumper->applyHidden(true);
        fish_[c] = jumper;
    }
}

TiqImage* FishJump::fish(int colour) const {
    // Colours count from 1 and the array from 0. Zero or a number past the last colour gives null,
    // which showFish takes as nothing to show.
    if (colour < 1 || colour > kColours) return nullptr;
    return fish_[static_cast<std::size_t>(colour - 1)];
}

void FishJump::hideFish() {
    for (TiqImage* jumper : fish_)
        if (jumper) jumper->applyHidden(true);
}

void FishJump::showFish(int colour) {
    if (TiqImage* jumper = fish(colour)) jumper->applyHidden(false);
}

void FishJump::swing() {
    if (!arc_) return;
    // A catch may come while the last swing is still running; two lists on one arc would add their
    // turns together.
    arc_->stopAllActions();
    arc_->applyHidden(true);
    // The steps turn by an amount, not to an angle, so the arc is first set to 0. A swing cut off
    // at 90 degrees would otherwise end at 270.
    std::vector<platform::FiniteTimeAction*> steps = {TiqShow::create(), platform::RotateTo::create(0, 0)};
    for (const SwingStep& step : kSwing)
        steps.push_back(TiqSpawn::applySpawn(platform::RotateBy::create(0.1f, step.degrees),
                                             TiqScaleTo::applyScale(0.1f, step.widthScale * u_, v_),
                                             nullptr));
    steps.push_back(TiqHide::create());
    steps.push_back(platform::RotateTo::create(0, 0));
    arc_->applyAction(TiqSequence::applyWithList(steps));
}
