#pragma once

#include "TiqButton.h"
#include "TiqMenuFactories.h"
#include "platform/input/Touch.h"

// A menu for pages that scroll sideways: an item fires at touch-up only when the finger did not drift
// sideways (see shouldActivate). Registers as a single-touch handler with priority 0 that does not
// swallow.
class TiqBeganMenu2 : public TiqMenuFactories<TiqBeganMenu2, TiqButton> {
public:
    template <TiqMenuItemArg... Items>
    static TiqBeganMenu2* btnAdd(platform::Node* parent, float x, float y, Items... items) {
        return placeOn(create(items...), parent, x, y);
    }

    // The activation test with d = touch-down x, m = last-move x (d when the finger did not move) and
    // e = touch-up x: (d < m and e - d < 10) or (d > m and (e == d or d - e < 10)) or m == d.
    static bool shouldActivate(float downX, float moveX, float upX);

    void registerWithTouchDispatcher() override;
    bool touchBegan(platform::Touch* touch) override;
    void touchMoved(platform::Touch* touch) override;
    void touchEnded(platform::Touch* touch) override;
    void touchCancelled(platform::Touch* touch) override;

private:
    // Window x of the last touch-down, touch-move and touch-up.
    float downX_ = 0;
    float moveX_ = 0;
    float upX_ = 0;
};
