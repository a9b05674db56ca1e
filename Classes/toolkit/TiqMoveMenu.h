#pragma once

#include "TiqButton.h"
#include "TiqMenuFactories.h"
#include "platform/input/Touch.h"

// A menu whose items fire on touch-down, like TiqBeganMenu, with the item-first btnAdd form.
// Registers as a single-touch handler with priority 0 that does not swallow.
class TiqMoveMenu : public TiqMenuFactories<TiqMoveMenu, TiqButton> {
public:
    // The menu of `first` and the further items at (x, y), added to parent with z-order 0.
    template <TiqMenuItemArg... More>
    static TiqMoveMenu* btnAdd(platform::MenuItem* first, platform::Node* parent, float x, float y, More... more) {
        return placeOn(create(first, more...), parent, x, y);
    }

    void registerWithTouchDispatcher() override;
    bool touchBegan(platform::Touch* touch) override;
    void touchMoved(platform::Touch* touch) override;
    void touchEnded(platform::Touch* touch) override;
    void touchCancelled(platform::Touch* touch) override;
};
