#pragma once

#include <cstdarg>
#include <string>
#include <vector>

#include "TiqArray.h"
#include "TiqMenuItemArgs.h"
#include "platform/base/Log.h"

// The factories shared by the toolkit's touch menus and scrolling menus: Derived is the menu class,
// Base the class it derives from. Item lists end at the first null.
template <class Derived, class Base>
class TiqMenuFactories : public Base {
public:
    // A menu of the items (none: an empty menu), at the platform's default menu position.
    template <TiqMenuItemArg... Items>
    static Derived* create(Items... items) {
        return createWithList(tiqItemsUpToNull(items...));
    }
    // From a C variable argument list; every item must be passed as a platform::MenuItem* (or null).
    static Derived* createWithItems(platform::MenuItem* first, va_list args);
    // From an array of items; objects that are not menu items are logged and skipped.
    static Derived* createWithArray(TiqArray* items);
    // Null when the menu cannot be initialised.
    static Derived* createWithList(const std::vector<platform::MenuItem*>& items);

protected:
    // Positions the menu at (x, y) and adds it to parent with z-order 0; passes null through.
    static Derived* placeOn(Derived* menu, platform::Node* parent, float x, float y);
};

template <class Derived, class Base>
Derived* TiqMenuFactories<Derived, Base>::createWithList(const std::vector<platform::MenuItem*>& items) {
    auto* menu = new Derived();
    if (!menu->initWithItems(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

template <class Derived, class Base>
Derived* TiqMenuFactories<Derived, Base>::createWithItems(platform::MenuItem* first, va_list args) {
    std::vector<platform::MenuItem*> items;
    for (platform::MenuItem* item = first; item != nullptr; item = va_arg(args, platform::MenuItem*))
        items.push_back(item);
    return createWithList(items);
}

template <class Derived, class Base>
Derived* TiqMenuFactories<Derived, Base>::createWithArray(TiqArray* items) {
    std::vector<platform::MenuItem*> list;
    for (unsigned i = 0; items && i < items->fetchObjectCount(); ++i) {
        if (auto* item = items->fetchObjectAs<platform::MenuItem>(i))
            list.push_back(item);
        else
            platform::Log::warning("menu from an array: object " + std::to_string(i) +
                                   " is not a menu item, skipped");
    }
    return createWithList(list);
}

template <class Derived, class Base>
Derived* TiqMenuFactories<Derived, Base>::placeOn(Derived* menu, platform::Node* parent, float x, float y) {
    if (!menu) return nullptr;
    menu->setPosition(x, y);
    if (parent)
        parent->addChild(menu, 0);
    else
        platform::Log::warning("btnAdd: no parent (null), the menu is left without one");
    return menu;
}
