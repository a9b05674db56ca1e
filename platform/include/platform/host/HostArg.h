#pragma once

#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace platform {

// One argument of a call to the host: text (a Java String), a 32-bit integer (int) or a boolean.
// Other C++ types do not convert silently: say which of the three you mean.
class HostArg {
public:
    enum class Kind { Text, Integer, Boolean };

    HostArg(std::string text) : value_(std::move(text)) {}
    HostArg(const char* text) : value_(std::string(text ? text : "")) {}
    HostArg(int number) : value_(number) {}
    HostArg(bool flag) : value_(flag) {}
    template <class T>
    HostArg(T) = delete;

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    const std::string& text() const { return std::get<std::string>(value_); }
    int integer() const { return std::get<int>(value_); }
    bool boolean() const { return std::get<bool>(value_); }
    // As the event log shows it: a string, a number or true/false.
    nlohmann::json toJson() const;

    bool operator==(const HostArg&) const = default;

private:
    std::variant<std::string, int, bool> value_;
};

} // namespace platform
