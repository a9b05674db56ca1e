/*
 * Builds menus from one item or an array, optionally places them on a parent, and passes the
 * enabled and touch switches to the platform menu. Both public routes end in createWithItemList,
 * so a failed initialisation reaches the caller as null.
 */
#include "TiqButton.h"

#include "TiqArray.h"
#include "platform/base/Log.h"

TiqButton* TiqButton::createWithItemList(const std::vector<platform::MenuItem*>& items) {
    auto* menu = new TiqButton();
    if (!menu->initWithItems(items)) {
        // The new menu is not autoreleased yet, so its single reference must be given up here.
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

TiqButton* TiqButton::btnAddFirstItem(platform::MenuItem* item, platform::Node* parent,
                                      const platform::Vec2* position) {
    std::vector<platform::MenuItem*> items;
    if (item) items.push_back(item);
    TiqButton* menu = createWithItemList(items);
    if (!menu) return nullptr;
    // A null position means the menu stays where its initialisation put it.
    if (position) menu->setPosition(*position);
    if (parent)
        parent->addChild(menu, 0);
    else
        platform::Log::warning("TiqButton::btnAdd: no parent (null), the menu is left without one");
    // Without a parent the menu is only autoreleased, so the caller must add or retain it soon.
    return menu;
}

TiqButton* TiqButton::btnAddWithArray(TiqArray* items) {
    std::vector<platform::MenuItem*> list;
    // A null array is treated like an empty one.
    for (unsigned i = 0; items && i < items->fetchObjectCount(); ++i) {
        if (auto* item = items->fetchObjectAs<platform::MenuItem>(i))
            list.push_back(item);
        else
            platform::Log::warning("TiqButton::btnAddWithArray: object " + std::to_string(i) +
                                   " is not a menu item, skipped");
    }
    return createWithItemList(list);
}

void TiqButton::applyEnabled(bool enabled) { setEnabled(enabled); }

bool TiqButton::fetchEnable() const { return isEnabled(); }

void TiqButton::applyTouchEnabled(bool enabled) { setTouchEnabled(enabled); }

bool TiqButton::fetchTouchEnable() const { return isTouchEnabled(); }
