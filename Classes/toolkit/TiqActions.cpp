/*
 * Wraps the platform's action classes behind factories taking plain numbers, so callers need not
 * build vectors or colour bytes. Each call makes a separate action and touches no node; nothing
 * happens until the caller runs the result. The factories share no state and can be called in any
 * order, but the two repeat wrappers need their inner action made first and pass a null one on as
 * null.
 */
#include "TiqActions.h"

#include "TiqVisualOps.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/FadeIn.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/FadeTo.h"
#include "platform/actions/Hide.h"
#include "platform/actions/JumpBy.h"
#include "platform/actions/JumpTo.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/Repeat.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/RotateBy.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Show.h"

using platform::Vec2;

platform::ActionInterval* TiqMoveTo::applyMove(float duration, float x, float y) {
    return platform::MoveTo::create(duration, Vec2(x, y));
}

// The offset counts from where the node stands when the action starts: (30, 0) on a node at (10,
// 5) ends at (40, 5).
platform::ActionInterval* TiqMoveBy::applyMove(float duration, float dx, float dy) {
    return platform::MoveBy::create(duration, Vec2(dx, dy));
}

platform::ActionInterval* TiqScaleTo::applyScale(float duration, float scale) {
    return platform::ScaleTo::create(duration, scale);
}

platform::ActionInterval* TiqScaleTo::applyScale(float duration, float scaleX, float scaleY) {
    return platform::ScaleTo::create(duration, scaleX, scaleY);
}

// Multiplies the current scale instead of replacing it: factor 1.5 on a node at scale 2 ends at 3,
// where TiqScaleTo would end at 1.5.
platform::ActionInterval* TiqScaleBy::applyScale(float duration, float factor) {
    return platform::ScaleBy::create(duration, factor);
}

platform::ActionInterval* TiqScaleBy::applyScale(float duration, float factorX, float factorY) {
    return platform::ScaleBy::create(duration, factorX, factorY);
}

platform::ActionInterval* TiqRotateBy::applyRotate(float duration, float degrees) {
    return platform::RotateBy::create(duration, degrees);
}

platform::ActionInterval* TiqRotateTo::applyRotate(float duration, float degrees) {
    // Relative on purpose: the toolkit's "rotate to" has always turned by the angle.
    return platform::RotateBy::create(duration, degrees);
}

platform::ActionInterval* TiqJumpTo::applyJump(float duration, float x, float y, float height, int jumps) {
    return platform::JumpTo::create(duration, Vec2(x, y), height, jumps);
}

platform::ActionInterval* TiqJumpBy::applyJump(float duration, float dx, float dy, float height, int jumps) {
    return platform::JumpBy::create(duration, Vec2(dx, dy), height, jumps);
}

// Check the result before using it in a null-ended argument list: a null there ends the list, and
// the actions after it are dropped.
platform::ActionInterval* TiqRepeatForever::applyRepeatForever(platform::ActionInterval* action) {
    return action ? platform::RepeatForever::create(action) : nullptr;
}

// Takes any finite-time action, so instant ones such as TiqShow fit here, while applyRepeatForever
// accepts interval actions only.
platform::ActionInterval* TiqRepeat::applyRepeat(platform::FiniteTimeAction* action, unsigned times) {
    return action ? platform::Repeat::create(action, times) : nullptr;
}

platform::ActionInterval* TiqDelayTime::applyDelayTime(float duration) {
    return platform::DelayTime::create(duration);
}

platform::ActionInterval* TiqFadeIn::applyFadeIn(float duration) {
    return platform::FadeIn::create(duration);
}

platform::ActionInterval* TiqFadeOut::applyFadeOut(float duration) {
    return platform::FadeOut::create(duration);
}

platform::ActionInterval* TiqFadeTo::applyFade(float duration, float opacity) {
    // The opacity is cut to its low 8 bits, not clamped: 255 stays 255, but 256 becomes 0 and 300
    // becomes 44.
    return platform::FadeTo::create(duration, tiqLowByte(opacity));
}

platform::FiniteTimeAction* TiqShow::create() { return platform::Show::create(); }

platform::FiniteTimeAction* TiqHide::create() { return platform::Hide::create(); }
