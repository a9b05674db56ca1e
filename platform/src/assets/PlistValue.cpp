/*
 * Holds one property list value as a type tag plus the field that goes with it. Factories set the
 * tag, and readers check it and fall back to an empty or absent result instead of failing. A
 * dictionary keeps keys_ and items_ side by side in insertion order, with index_ giving each key's
 * position in both.
 */
#include "platform/assets/PlistValue.h"

#include <charconv>
#include <cmath>

#include "PlistText.h"

namespace platform {

namespace {

// One shared value stands for whatever is absent, so operator[] and at can return a reference and
// lookups can be chained through missing keys.
const PlistValue& noneValue() {
    static const PlistValue none;
    return none;
}

using plist_text::trimmed;

std::optional<double> decimalNumber(std::string_view text) { return plist_text::parseNumber<double>(text); }

} // namespace

PlistValue PlistValue::makeDict() { return PlistValue(Type::Dict); }
PlistValue PlistValue::makeArray() { return PlistValue(Type::Array); }

PlistValue PlistValue::makeString(std::string text) {
    PlistValue value(Type::String);
    value.text_ = std::move(text);
    return value;
}

PlistValue PlistValue::makeDate(std::string text) {
    PlistValue value(Type::Date);
    value.text_ = std::move(text);
    return value;
}

PlistValue PlistValue::makeInteger(std::int64_t number) {
    PlistValue value(Type::Integer);
    value.integer_ = number;
    return value;
}

PlistValue PlistValue::makeReal(double number) {
    PlistValue value(Type::Real);
    value.real_ = number;
    return value;
}

PlistValue PlistValue::makeBool(bool flag) {
    PlistValue value(Type::Bool);
    value.boolean_ = flag;
    return value;
}

PlistValue PlistValue::makeData(std::vector<std::uint8_t> bytes) {
    PlistValue value(Type::Data);
    value.data_ = std::move(bytes);
    return value;
}

const PlistValue* PlistValue::find(const std::string& key) const {
    if (type_ != Type::Dict) return nullptr;
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &items_[found->second];
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
    const PlistValue* value = find(key);
    return value ? *value : noneValue();
}

const PlistValue& PlistValue::at(std::size_t index) const {
    // Works for dictionaries too, where the item pairs with keyAt of the same index.
    return index < items_.size() ? items_[index] : noneValue();
}

const std::string& PlistValue::keyAt(std::size_t index) const {
    static const std::string empty;
    return index < keys_.size() ? keys_[index] : empty;
}

void PlistValue::insert(std::string key, PlistValue value) {
    if (type_ != Type::Dict) return;
    // The position is taken before the item is added: with two entries, a new key maps to 2. The
    // key is copied into the index, which leaves it free to be moved into keys_ below.
    auto [found, added] = index_.try_emplace(key, items_.size());
    if (!added) {
        // A repeated key takes the new value but keeps its first position.
        items_[found->second] = std::move(value);
        return;
    }
    keys_.push_back(std::move(key));
    items_.push_back(std::move(value));
}

void PlistValue::append(PlistValue value) {
    if (type_ == Type::Array) items_.push_back(std::move(value));
}

const std::string& PlistValue::asString() const {
    static const std::string empty;
    return type_ == Type::String || type_ == Type::Date ? text_ : empty;
}

const std::vector<std::uint8_t>& PlistValue::asData() const {
    static const std::vector<std::uint8_t> empty;
    return type_ == Type::Data ? data_ : empty;
}

std::optional<double> PlistValue::asNumber() const {
    switch (type_) {
        case Type::Integer: return static_cast<double>(integer_);
        case Type::Real: return real_;
        case Type::Bool: return boolean_ ? 1.0 : 0.0;
        // The whole text must be a number once trimmed: " +12 " gives 12, "12px" gives nothing.
        case Type::String: return decimalNumber(text_);
        default: return std::nullopt;
    }
}

std::optional<bool> PlistValue::asBool() const {
    if (type_ == Type::Bool) return boolean_;
    if (type_ == Type::String) {
        std::string_view text = trimmed(text_);
        // Only these spellings are words for a flag. Other text must parse as a number, so "2" is
        // true, "0" is false and "True" gives nothing.
        if (text == "true" || text == "YES" || text == "yes") return true;
        if (text == "false" || text == "NO" || text == "no") return false;
    }
    auto number = asNumber();
    if (!number) return std::nullopt;
    return *number != 0;
}

} // namespace platform
