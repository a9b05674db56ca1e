/*
 * Makes text objects, either from a printf format, measured first and then written, or from a
 * ready string.
 */
#include "TiqString.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

TiqString* TiqString::stringWithFormat(const char* format, ...) {
    std::string text;
    if (format) {
        va_list args;
        va_start(args, format);
        // vsnprintf uses up the list it reads, so the measuring pass gets a copy and `args` stays
        // fresh for the writing pass.
        va_list measure;
        va_copy(measure, args);
        int length = std::vsnprintf(nullptr, 0, format, measure);
        va_end(measure);
        // The length leaves out the closing zero: "Level 3" measures 7 and needs a buffer of 8. A
        // negative length (a format error) or 0 leaves the text empty, as a null format does.
        if (length > 0) {
            std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
            std::vsnprintf(buffer.data(), buffer.size(), format, args);
            text.assign(buffer.data(), static_cast<std::size_t>(length));
        }
        va_end(args);
    }
    auto* result = new TiqString(std::move(text));
    result->autorelease();
    return result;
}

TiqString* TiqString::string(const std::string& text) { return new TiqString(text); }
