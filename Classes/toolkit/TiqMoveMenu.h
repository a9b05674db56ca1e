#pragma once

#include "TiqBeganMenu.h"
#include "TiqMenuFactories.h"

// A menu whose items fire on touch-down, with the touch handling of TiqBeganMenu and the item-first
// btnAdd form. Registers as a single-touch handler with priority 0 that does not swallow.
class TiqMoveMenu : public TiqMenuFactories<TiqMoveMenu, TiqBeganMenu> {
public:
    // The menu of `first` and the further items at (x, y), added to parent with z-order 0.
    template <TiqMenuItemArg... More>
    static TiqMoveMenu* btnAdd(platform::MenuItem* first, platform::Node* parent, float x, float y,
                               More... more) {
        return placeOn(create(first, more...), parent, x, y);
    }
};
