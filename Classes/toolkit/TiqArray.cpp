/*
 * Keeps an ordered list of counted objects, built empty, from names or from a null-ended argument
 * list. Every way in goes through setObject, which turns nulls away, so a null from fetchObject
 * means a bad index.
 */
#include "TiqArray.h"

#include "TiqString.h"
#include "platform/base/Log.h"

TiqArray* TiqArray::create() {
    auto* array = new TiqArray();
    array->autorelease();
    return array;
}

TiqArray* TiqArray::ofNames(std::initializer_list<const char*> names) {
    TiqArray* array = create();
    // The name is passed as an argument, not as the format, so a percent sign in a file name stays
    // as it is.
    for (const char* name : names) array->setObject(TiqString::stringWithFormat("%s", name));
    return array;
}

TiqArray* TiqArray::ofNames(const std::vector<std::string>& names) {
    TiqArray* array = create();
    for (const std::string& name : names) array->setObject(TiqString::stringWithFormat("%s", name.c_str()));
    return array;
}

TiqArray* TiqArray::createUpToNull(platform::Ref* const* objects, std::size_t count) {
    // The count is tested first, so objects[0] is read only when it exists.
    if (count == 0 || objects[0] == nullptr) return nullptr;
    TiqArray* array = create();
    // Stops at the first null: (a, b, null, c) gives an array of two.
    for (std::size_t i = 0; i < count && objects[i] != nullptr; ++i) array->setObject(objects[i]);
    return array;
}

void TiqArray::setObject(platform::Ref* object) {
    if (!object) {
        platform::Log::warning("TiqArray::setObject: a null object cannot be held, not added");
        return;
    }
    objects_.emplace_back(object);
}

platform::Ref* TiqArray::fetchObject(unsigned index) const {
    if (index >= objects_.size()) {
        platform::Log::warning("TiqArray::fetchObject: index " + std::to_string(index) +
                               " is past the end (" + std::to_string(objects_.size()) +
                               " objects), null returned");
        return nullptr;
    }
    return objects_[index].get();
}
