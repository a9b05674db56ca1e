#pragma once

#include <utility>

namespace platform {

// The factory pattern of the platform: a new T, initialised with init(args...), handed to the
// autorelease pool; nullptr (and nothing leaked) when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    object->release();
    return nullptr;
}

} // namespace platform
