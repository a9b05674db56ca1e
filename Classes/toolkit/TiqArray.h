#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"

// A reference-counted list of counted objects (items of a menu, actions of a sequence, file names of an
// animation). The array retains what it holds.
class TiqArray : public platform::Ref {
public:
    // An empty autoreleased array.
    static TiqArray* create();
    // An autoreleased array of the objects up to the first null (or to the last argument); null when
    // the first object is null.
    template <class... Rest>
    static TiqArray* setObjects(platform::Ref* first, Rest... rest) {
        platform::Ref* objects[] = {first, static_cast<platform::Ref*>(rest)...};
        return createUpToNull(objects, 1 + sizeof...(rest));
    }

    // An autoreleased array of the names as strings (the file names of a frame animation).
    static TiqArray* ofNames(std::initializer_list<const char*> names);
    static TiqArray* ofNames(const std::vector<std::string>& names);

    // Appends the object (retained). A null object is logged and not added.
    void setObject(platform::Ref* object);
    unsigned fetchObjectCount() const { return static_cast<unsigned>(objects_.size()); }
    // The object at index (from 0); an index past the end is logged and gives null.
    platform::Ref* fetchObject(unsigned index) const;
    // The object at index as T, or null when it is not a T.
    template <class T>
    T* fetchObjectAs(unsigned index) const {
        return dynamic_cast<T*>(fetchObject(index));
    }

private:
    TiqArray() = default;
    static TiqArray* createUpToNull(platform::Ref* const* objects, std::size_t count);

    std::vector<platform::RefPtr<platform::Ref>> objects_;
};
