#pragma once

#include <cstdarg>
#include <vector>

#include "TiqMenuItemArgs.h"

class TiqArray;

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

