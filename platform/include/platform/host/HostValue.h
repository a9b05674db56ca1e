#pragma once

#include <string>
#include <variant>

#include "platform/host/HostObject.h"

namespace platform {

// What a host method returns: nothing (void, or a null object), a boolean, an int, a String or an
// object.
class HostValue {
public:
    HostValue() = default;
    HostValue(bool flag) : value_(flag) {}
    HostValue(int number) : value_(number) {}
    HostValue(std::string text) : value_(std::move(text)) {}
    HostValue(const char* text) : value_(std::string(text ? text : "")) {}
    HostValue(HostObject object) : value_(std::move(object)) {}
    template <class T>
    HostValue(T) = delete;

    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
    const bool* boolean() const { return std::get_if<bool>(&value_); }
    const int* integer() const { return std::get_if<int>(&value_); }
    const std::string* text() const { return std::get_if<std::string>(&value_); }
    // The object, or nullptr when this is no object or a null one.
    const HostObject* object() const {
        const auto* held = std::get_if<HostObject>(&value_);
        return held && !held->isNull() ? held : nullptr;
    }

private:
    std::variant<std::monostate, bool, int, std::string, HostObject> value_;
};

} // namespace platform
