#pragma once

#include "TiqMenuFactories.h"
#include "platform/input/Touch.h"
#include "platform/scene/Menu.h"

// Shared by every TiqScrollingMenu_MyRequire: cleared at touch-down and at every move, set by the
// touch-up that ends a touch.
extern int scroll_check2;

// The menu of a TiqScroll strip whose items fire on touch-down. Registers as a single-touch handler
// with priority 0 that does not swallow.
class TiqScrollingMenu_MyRequire : public TiqMenuFactories<TiqScrollingMenu_MyRequire, platform::Menu> {
public:
    void registerWithTouchDispatcher() override;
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
