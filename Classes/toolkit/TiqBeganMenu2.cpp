/*
 * Tracks one touch by its window x at down, last move and up, and decides at touch-up whether the
 * highlighted item fires. A cancelled touch fires nothing.
 */
#include "TiqBeganMenu2.h"

#include "platform/base/RefPtr.h"
#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"

bool TiqBeganMenu2::shouldActivate(float downX, float moveX, float upX) {
    const float d = downX, m = moveX, e = upX;
    // Down 100, last move 130: up at 105 fires (5 < 10), up at 115 does not.
    return (d < m && e - d < 10) || (d > m && (e == d || d - e < 10)) || m == d;
}

void TiqBeganMenu2::registerWithTouchDispatcher() {
    platform::Director::shared().touchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool TiqBeganMenu2::touchBegan(platform::Touch* touch) {
    if (!canClaimTouch()) return false;
    platform::MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    // Starting moveX_ at the touch-down x makes a tap without any move pass the m == d test.
    downX_ = moveX_ = touch->location().x;
    setState(State::TrackingTouch);
    selectItem(item);
    return true;
}

void TiqBeganMenu2::touchMoved(platform::Touch* touch) {
    moveX_ = touch->location().x;
    selectItem(itemForTouch(touch));
}

void TiqBeganMenu2::touchEnded(platform::Touch* touch) {
    upX_ = touch->location().x;
    // Kept alive through its call-back, which may take it out of the menu.
    platform::RefPtr<platform::MenuItem> item(selectedItem());
    // Selection and state are reset before activate(), so the call-back finds the menu waiting
    // again. The item was fetched first because this call clears the selection.
    selectItem(nullptr);
    setState(State::Waiting);
    if (item && item->parent() == this && shouldActivate(downX_, moveX_, upX_)) item->activate();
}

void TiqBeganMenu2::touchCancelled(platform::Touch*) {
    selectItem(nullptr);
    setState(State::Waiting);
}
