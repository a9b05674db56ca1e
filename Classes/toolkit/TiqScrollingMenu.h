#pragma once

#include "TiqMenuFactories.h"
#include "platform/input/Touch.h"
#include "platform/scene/Menu.h"

// Shared by every TiqScrollingMenu: a move was reported since the last touch-down.
extern int scroll_check;

// The menu of a TiqScroll strip whose items fire on a touch-up that followed no move. Keeps the menu's
// own registration (it swallows the touches it claims).
class TiqScrollingMenu : public TiqMenuFactories<TiqScrollingMenu, platform::Menu> {
public:
    bool touchBegan(platform::Touch* touch) override;
    void touchMoved(platform::Touch* touch) override;
    void touchEnded(platform::Touch* touch) override;
    void touchCancelled(platform::Touch* touch) override;

    float touchDownX() const { return downX_; }
    float lastMoveX() const { return moveX_; }

private:
    float downX_ = 0;
    float moveX_ = 0;
};
