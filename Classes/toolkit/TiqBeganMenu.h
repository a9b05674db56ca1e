#pragma once

#include "TiqButton.h"
#include "TiqMenuFactories.h"
#include "platform/input/Touch.h"

// A menu whose items fire on touch-down: the call-back runs as soon as a finger goes down on an item,
// once; lifting the finger runs nothing more. Registers as a single-touch handler with priority 0
// that does not swallow, so the touch also reaches other handlers.
class TiqBeganMenu : public TiqMenuFactories<TiqBeganMenu, TiqButton> {
public:
    // The menu of the items at (x, y), added to parent with z-order 0.
    template <TiqMenuItemArg... Items>
    static TiqBeganMenu* btnAdd(platform::Node* parent, float x, float y, Items... items) {
        return placeOn(create(items...), parent, x, y);
    }

    void registerWithTouchDispatcher() override;
    bool touchBegan(platform::Touch* touch) override;
    void touchMoved(platform::Touch* touch) override;
    void touchEnded(platform::Touch* touch) override;
    void touchCancelled(platform::Touch* touch) override;
};
