#pragma once

namespace platform {

// Hands a freshly made object to the autorelease pool: the factories' common last line.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

} // namespace platform
