#pragma once

#include "TiqButton.h"
#include "TiqMenuFactories.h"

// A menu that fires like the plain menu (on a finger lifted over the item) but does not swallow
// touches: it registers as a single-touch handler with priority 0, so a touch that starts on one of
// its items also reaches the layers behind it.
class TiqMenuPanel : public TiqMenuFactories<TiqMenuPanel, TiqButton> {
public:
    template <TiqMenuItemArg... Items>
    static TiqMenuPanel* btnAdd(platform::Node* parent, float x, float y, Items... items) {
        return placeOn(create(items...), parent, x, y);
    }

    void registerWithTouchDispatcher() override;
};
