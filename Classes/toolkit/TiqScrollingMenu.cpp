#include "TiqScrollingMenu.h"

#include "platform/base/RefPtr.h"

int scroll_check = 0;

bool TiqScrollingMenu::touchBegan(platform::Touch* touch) {
    downX_ = touch->location().x;
    scroll_check = 0;
    if (!canClaimTouch()) return false;
    platform::MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    setState(State::TrackingTouch);
    selectItem(item);
    return true;
}

void TiqScrollingMenu::touchMoved(platform::Touch* touch) {
    scroll_check = 1;
    moveX_ = touch->location().x;
    selectItem(itemForTouch(touch));
}

void TiqScrollingMenu::touchEnded(platform::Touch*) {
    // After a drag the strip moved instead: no activation (the item keeps its selected look).
    if (scroll_check == 0) {
        scroll_check = 1;
        // Kept alive through its call-back, which may take it out of the menu.
        platform::RefPtr<platform::MenuItem> item(selectedItem());
        selectItem(nullptr);
        setState(State::Waiting);
        if (item && item->parent() == this) item->activate();
        return;
    }
    setState(State::Waiting);
}

void TiqScrollingMenu::touchCancelled(platform::Touch*) {
    selectItem(nullptr);
    setState(State::Waiting);
}
