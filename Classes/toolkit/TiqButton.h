#pragma once

#include <vector>

#include "TiqMenuItemArgs.h"
#include "TiqVisualOps.h"
#include "platform/scene/Menu.h"

class TiqArray;

// A menu: the full-window touch-receiving node that forwards taps to the tappable pictures
// (TiqButtonImage) it holds. Base of the toolkit's touch menus.
class TiqButton : public TiqVisualOps<platform::Menu> {
public:
    ~TiqButton() override = default;

    // A menu holding only `item` (the further items are ignored), positioned at (x, y) and added to
    // parent with z-order 0. The item, at (0, 0) inside the menu, shows centred on (x, y).
    template <TiqMenuItemArg... Ignored>
    static TiqButton* btnAdd(platform::MenuItem* item, platform::Node* parent, float x, float y, Ignored...) {
        platform::Vec2 position(x, y);
        return btnAddFirstItem(item, parent, &position);
    }
    // The same, the menu keeping its default position (the centre of the window).
    template <TiqMenuItemArg... Ignored>
    static TiqButton* btnAdd(platform::MenuItem* item, platform::Node* parent, Ignored...) {
        return btnAddFirstItem(item, parent, nullptr);
    }
    template <TiqMenuItemArg... Ignored>
    static TiqButton* btnAdd(platform::Node* parent, platform::MenuItem* item, Ignored...) {
        return btnAddFirstItem(item, parent, nullptr);
    }
    // A menu of every item of the array, without a parent. Objects that are not menu items are
    // logged and skipped.
    static TiqButton* btnAddWithArray(TiqArray* items);

    // A disabled menu passes no taps to its items.
    void applyEnabled(bool enabled);
    bool fetchEnable() const;
    void applyTouchEnabled(bool enabled);
    bool fetchTouchEnable() const;
    // A menu reads its position one coordinate at a time (fetchPositionX / fetchPositionY).
    platform::Vec2 fetchPosition() const = delete;
    // Layout (the menu's own): alignItemsHorizontally[WithPadding] lays the items out in a row
    // centred on the origin, scaled widths `padding` apart (5 by default), every y = 0;
    // alignItemsVertically[WithPadding] in a column from the top, every x = 0.

protected:
    // Builds a menu of the given items; null when the menu cannot be initialised.
    static TiqButton* createWithItemList(const std::vector<platform::MenuItem*>& items);

private:
    static TiqButton* btnAddFirstItem(platform::MenuItem* item, platform::Node* parent,
                                      const platform::Vec2* position);
};
