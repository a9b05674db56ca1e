/*
 * Converts between settings text and a map of typed values. Reading tries each member as a bool,
 * an int and a float in that order, and the first value that fits none of them ends the read
 * without a partial result. Writing passes each value through toJson(), which widens floats so
 * that reading can narrow them back.
 */
#include "SettingsFile.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

namespace {

// Unsigned numbers are checked as unsigned: 18446744073709551615 compared as a signed one is -1.
bool fitsAnInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= INT_MIN && number <= INT_MAX;
}

bool fitsAFloat(const nlohmann::json& value) {
    return value.is_number_float() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

} // namespace

std::optional<SettingsFile::Values> SettingsFile::read(std::string_view text, std::string& fault) {
    // The false makes a syntax error come back as a discarded value instead of an exception.
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        fault = document.is_discarded() ? "not valid JSON" : "not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) values[key] = value.get<bool>();
        else if (fitsAnInt(value)) values[key] = value.get<int>();
        else if (fitsAFloat(value)) values[key] = static_cast<float>(value.get<double>());
        else {
            fault = "the value of \"" + key + "\" is not a bool, an int or a float";
            return std::nullopt;
        }
    }
    return values;
}

std::string SettingsFile::write(const Values& values) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) document[key] = toJson(value);
    return document.dump() + "\n";
}

nlohmann::json SettingsFile::toJson(const Value& value) {
    return std::visit([](auto v) -> nlohmann::json {
        // For example 0.1f is written as 0.10000000149011612, which narrows to 0.1f again.
        if constexpr (std::is_same_v<decltype(v), float>) return static_cast<double>(v);
        else return v;
    }, value);
}

} // namespace platform
