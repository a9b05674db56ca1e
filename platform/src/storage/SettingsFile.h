#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace platform {

// The text of the settings file: one compact JSON object of booleans, integers that fit an int and
// finite floats that fit a float. What write() makes, read() takes back to the same values.
class SettingsFile {
public:
    using Value = std::variant<bool, int, float>;
    using Values = std::map<std::string, Value>;

    // The values of `text`, or nothing with `fault` saying what is wrong (the first bad value by key).
    static std::optional<Values> read(std::string_view text, std::string& fault);
    // Compact JSON ending in a newline.
    static std::string write(const Values& values);
    // One value as the file holds it (a float as a double, so that it prints back exactly).
    static nlohmann::json toJson(const Value& value);
};

} // namespace platform
