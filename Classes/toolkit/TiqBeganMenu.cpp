/*
 * Fires an item's call-back at touch-down, then uses the rest of the touch only to move the
 * highlight and clear it.
 */
#include "TiqBeganMenu.h"

#include "platform/director/Director.h"
#include "platform/input/TouchDispatcher.h"

void TiqBeganMenu::registerWithTouchDispatcher() {
    platform::Director::shared().touchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool TiqBeganMenu::touchBegan(platform::Touch* touch) {
    if (!canClaimTouch()) return false;
    platform::MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    // State and highlight are set before activate(), so the call-back runs with the touch already
    // tracked and its item selected.
    setState(State::TrackingTouch);
    selectItem(item);
    item->activate();
    return true;
}

void TiqBeganMenu::touchMoved(platform::Touch* touch) { selectItem(itemForTouch(touch)); }

void TiqBeganMenu::touchEnded(platform::Touch*) {
    selectItem(nullptr);
    setState(State::Waiting);
}

void TiqBeganMenu::touchCancelled(platform::Touch*) {
    selectItem(nullptr);
    setState(State::Waiting);
}
