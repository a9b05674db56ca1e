#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// One value of a property list: a dict (keys kept in file order), an array, a string, an integer,
// a real, a boolean, data (decoded bytes) or a date (kept as its text). A default-constructed value
// is None: what a failed parse and a missing key give.
class PlistValue {
public:
    enum class Type { None, Dict, Array, String, Integer, Real, Bool, Data, Date };

    PlistValue() = default;
    static PlistValue makeDict();
    static PlistValue makeArray();
    static PlistValue makeString(std::string text);
    static PlistValue makeDate(std::string text);
    static PlistValue makeInteger(std::int64_t value);
    static PlistValue makeReal(double value);
    static PlistValue makeBool(bool value);
    static PlistValue makeData(std::vector<std::uint8_t> bytes);

    Type type() const { return type_; }
    bool isNone() const { return type_ == Type::None; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }
    bool isString() const { return type_ == Type::String; }

    // Dict: number of entries; array: number of items; otherwise 0.
    std::size_t size() const { return items_.size(); }
    // Dict lookup; nullptr when this is not a dict or the key is absent.
    const PlistValue* find(const std::string& key) const;
    // Dict lookup returning a None value when absent, for chained reads: plist["metadata"]["format"].
    const PlistValue& operator[](const std::string& key) const;
    // Array item (or dict value in file order); None when out of range.
    const PlistValue& at(std::size_t index) const;
    // Dict key in file order; "" when out of range.
    const std::string& keyAt(std::size_t index) const;

    // Dict: adds or replaces (a repeated key keeps its first position, takes the last value).
    void insert(std::string key, PlistValue value);
    // Array: appends.
    void append(PlistValue value);

    // Text of a string or a date; "" otherwise.
    const std::string& asString() const;
    const std::vector<std::uint8_t>& asData() const;
    // Integer, real, boolean (0/1) or a string holding a decimal number; nothing otherwise.
    std::optional<double> asNumber() const;
    // Boolean, a number (non-zero is true) or the strings "true"/"false"/"yes"/"no"/a number.
    std::optional<bool> asBool() const;
    double numberOr(double fallback) const { return asNumber().value_or(fallback); }
    bool boolOr(bool fallback) const { return asBool().value_or(fallback); }

private:
    explicit PlistValue(Type type) : type_(type) {}

    Type type_ = Type::None;
    std::string text_;
    std::int64_t integer_ = 0;
    double real_ = 0;
    bool boolean_ = false;
    std::vector<std::uint8_t> data_;
    std::vector<PlistValue> items_;
    std::vector<std::string> keys_;
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace platform
