/*
 * Activates an item at touch-down, so later moves and the release only change the selection. A
 * claimed touch holds the menu in TrackingTouch until its end or cancellation returns it to
 * Waiting.
 */
#include "TiqScrollingMenu_MyRequire.h"

#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"

int scroll_check2 = 0;

void TiqScrollingMenu_MyRequire::registerWithTouchDispatcher() {
    platform::Director::shared().touchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool TiqScrollingMenu_MyRequire::touchBegan(platform::Touch* touch) {
    downX_ = touch->location().x;
    scroll_check2 = 0;
    if (!canClaimTouch()) return false;
    platform::MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    setState(State::TrackingTouch);
    selectItem(item);
    item->activate();
    return true;
}

void TiqScrollingMenu_MyRequire::touchMoved(platform::Touch* touch) {
    // Cleared, not set, so touchEnded drops the selection after a drag too.
    scroll_check2 = 0;
    moveX_ = touch->location().x;
    // Follows the finger without activating the item it reaches.
    selectItem(itemForTouch(touch));
}

void TiqScrollingMenu_MyRequire::touchEnded(platform::Touch*) {
    if (scroll_check2 == 0) {
        scroll_check2 = 1;
        selectItem(nullptr);
    }
    setState(State::Waiting);
}

void TiqScrollingMenu_MyRequire::touchCancelled(platform::Touch*) {
    selectItem(nullptr);
    setState(State::Waiting);
}
