/*
 * Formats a rectangle's four floats for warnings, dropping needless zeros.
 */
#include "RectText.h"

namespace platform {

namespace {

std::string numberText(float value) {
    std::string text = std::to_string(value);
    if (text.find('.') == std::string::npos) return text;  // "inf", "nan"
    // std::to_string writes six decimals: 2.500000 becomes 2.5, and 3.000000 becomes "3." and then
    // 3.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

} // namespace

std::string rectText(const Rect& rect) {
    return "{{" + numberText(rect.origin.x) + "," + numberText(rect.origin.y) + "},{" +
           numberText(rect.size.width) + "," + numberText(rect.size.height) + "}}";
}

} // namespace platform
