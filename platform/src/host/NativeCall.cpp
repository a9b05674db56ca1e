/*
 * Gives access to the arguments of a call from the host, as text or as a finite number.
 */
#include "platform/host/NativeCall.h"

#include <charconv>
#include <cmath>

namespace platform {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

// An index past the end gives a lasting empty string, so the reference stays valid.
const std::string& NativeCall::arg(std::size_t index) const {
    static const std::string none;
    return index < args.size() ? args[index] : none;
}

std::optional<double> NativeCall::numberArg(std::size_t index) const {
    const std::string& text = arg(index);
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && isSpace(*begin)) ++begin;
    while (end > begin && isSpace(end[-1])) --end;
    const bool plus = begin < end && *begin == '+';  // Java's parsers accept a leading '+'; from_chars does not
    if (plus) ++begin;
    // Without the second test "+-3" would be read as -3.
    if (begin == end || (plus && *begin == '-')) return std::nullopt;
    double value = 0;
    auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
    // The whole text must be a number: "12px" is refused, and so are "inf" and "nan", which
    // from_chars itself accepts.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace platform
