/*
 * Plays one of eleven ready-made effects on a node, chosen by number. TiqEntryAction measures the
 * window, picks the effect and hands it distances in window units; the helpers build platform
 * actions and run them on the node. Positions are taken from the node at the moment of the call,
 * whereas the scaling effects aim at absolute scales derived from the window. Nothing is returned,
 * and the node is neither hidden nor removed afterwards.
 */
#include "TiqActionEffects.h"

#include <array>
#include <vector>

#include "platform/actions/DelayTime.h"
#include "platform/actions/Eases.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"

using platform::FiniteTimeAction;
using platform::Vec2;

namespace {

// The window and its reference units: u = W / 1024, v = H / 768, s = (u + v) / 2.
struct Window {
    float width, height, u, v, s;
};

Window currentWindow() {
    platform::Size size = platform::Director::shared().winSize();
    float u = size.width / 1024.0f;
    float v = size.height / 768.0f;
    // A 512 x 384 window gives 0.5 for u, v and s. In other proportions s lies midway between the
    // two axis units.
    return {size.width, size.height, u, v, (u + v) / 2};
}

// The list is taken by value, so putting the delay in front leaves the caller's list alone. The
// moves then run one after another.
void runAfterDelay(platform::Node* node, float delay, std::vector<FiniteTimeAction*> actions) {
    actions.insert(actions.begin(), platform::DelayTime::create(delay));
    node->runAction(platform::Sequence::create(actions));
}

// Kinds 0-3: out of sight by `away` at once, then back to the old place.
void comeBack(platform::Node* node, float duration, float delay, Vec2 away, bool bounce) {
    // Read before the node is moved away, because this is the place it returns to. The node should
    // be at rest in its final position when the effect is requested.
    Vec2 home = node->position();
    // The jump happens immediately, so the node waits out the delay out of sight. In a window 480
    // wide, kind 2 puts a node from x = 200 at -280 and later brings it back to 200.
    node->setPosition(home + away);
    platform::ActionInterval* move = platform::MoveTo::create(duration, home);
    // The casts give both branches one common pointer type, which the conditional needs.
    FiniteTimeAction* eased = bounce ? static_cast<FiniteTimeAction*>(platform::EaseBounceOut::create(move))
                                     : static_cast<FiniteTimeAction*>(platform::EaseBackOut::create(move));
    runAfterDelay(node, delay, {eased});
}

// Kinds 4-7: out of sight by `away`.
void leave(platform::Node* node, float duration, float delay, Vec2 away) {
    // The target is fixed now, not after the delay. The easing first draws the node slightly the
    // opposite way before it leaves.
    platform::ActionInterval* move = platform::MoveTo::create(duration, node->position() + away);
    runAfterDelay(node, delay, {platform::EaseBackIn::create(move)});
}

// Kind 9: the sixteen shake targets, as offsets from the starting place.
std::array<Vec2, 16> shakeOffsets(const Window& w) {
    const Vec2 upRight(3 * w.u, 3 * w.v), down4(0, -4 * w.v), left(-5 * w.u, 0);
    // clang-format off
    return {upRight,                            // 1
            down4,                              // 2
            left,                               // 3
            Vec2(3 * w.u, w.height / 1024.0f),  // 4: up by H / 1024, not 3v
            upRight,                            // 5
            Vec2(0, -5 * w.v),                  // 6
            left,                               // 7
            upRight,                            // 8
            down4,                              // 9
            left,                               // 10
            upRight,                            // 11
            upRight,                            // 12
            down4,                              // 13
            left,                               // 14
            upRight,                            // 15
            Vec2(0, 0)};                        // 16: home
    // clang-format on
}

void shake(platform::Node* node, float delay, const Window& w) {
    Vec2 home = node->position();
    // Stops everything running on the node, so an older movement cannot pull against the shake.
    // The other effects leave running actions in place.
    node->stopAllActions();
    std::vector<FiniteTimeAction*> moves;
    // Each target is measured from home, so the offsets do not add up, and the zero offset at the
    // end restores the exact place. Sixteen moves of 0.03 s take 0.48 s after the delay.
    for (Vec2 offset : shakeOffsets(w)) moves.push_back(platform::MoveTo::create(0.03f, home + offset));
    runAfterDelay(node, delay, moves);
}

// Shrinks to 80 per cent of s and returns to s, each taking the full duration. With s at 0.5 the
// scale goes to 0.4 and back to 0.5, whatever scale the node had before.
void pulse(platform::Node* node, float duration, float delay, const Window& w) {
    runAfterDelay(
        node, delay,
        {platform::ScaleTo::create(duration, 0.8f * w.s), platform::ScaleTo::create(duration, w.s)});
}

// Narrows the node, then flattens it, then evens it out at s, taking three times the duration in
// all. It starts at once, without a delay.
void wobble(platform::Node* node, float duration, const Window& w) {
    node->runAction(platform::Sequence::create({platform::ScaleTo::create(duration, 0.9f * w.s, w.s),
                                                platform::ScaleTo::create(duration, w.s, 0.9f * w.s),
                                                platform::ScaleTo::create(duration, w.s, w.s)}));
}

}  // namespace

// Kinds 0 to 3 enter from the top, bottom, left and right; 4 to 7 leave by the same edges in that
// order. Kind 8 pulses, 9 shakes and 10 wobbles. The duration is ignored by kind 9 and the delay
// by kind 10.
void TiqActionEffects::TiqEntryAction(platform::Node* node, float duration, float delay, int kind) {
    if (!node) {
        platform::Log::warning("TiqEntryAction: no node (null), nothing done");
        return;
    }
    const Window w = currentWindow();
    switch (kind) {
        case 0:
            comeBack(node, duration, delay, Vec2(0, w.height), false);
            break;
        case 1:
            comeBack(node, duration, delay, Vec2(0, -w.height), false);
            break;
        case 2:
            comeBack(node, duration, delay, Vec2(-w.width, 0), false);
            break;
        case 3:
            // Entering from the right is the one case that bounces at home; the other three
            // overshoot it slightly and settle back.
            comeBack(node, duration, delay, Vec2(w.width, 0), true);
            break;
        case 4:
            leave(node, duration, delay, Vec2(0, w.height));
            break;
        case 5:
            leave(node, duration, delay, Vec2(0, -w.height));
            break;
        case 6:
            leave(node, duration, delay, Vec2(-w.width, 0));
            break;
        case 7:
            leave(node, duration, delay, Vec2(w.width, 0));
            break;
        case 8:
            pulse(node, duration, delay, w);
            break;
        case 9:
            shake(node, delay, w);
            break;
        case 10:
            wobble(node, duration, w);
            break;
        default:
            break;  // any other kind leaves the node untouched
    }
}
