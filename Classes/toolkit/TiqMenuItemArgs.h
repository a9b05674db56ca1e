#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "platform/scene/MenuItem.h"

// Variadic item lists of the toolkit's menu factories: each argument is an item pointer or the null
// that ends the list (every item after the first null is ignored, and a list without a null simply
// ends with its last argument).
template <class T>
concept TiqMenuItemArg = std::convertible_to<T, platform::MenuItem*> || std::same_as<T, std::nullptr_t>;

template <class... Items>
std::vector<platform::MenuItem*> tiqItemsUpToNull(Items... items) {
    std::vector<platform::MenuItem*> list;
    bool ended = false;
    auto take = [&](platform::MenuItem* item) {
        ended = ended || item == nullptr;
        if (!ended) list.push_back(item);
    };
    (take(items), ...);
    (void)take;  // an empty list calls it never
    return list;
}
