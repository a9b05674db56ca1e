#pragma once

#include <string>
#include <utility>

#include "platform/base/Ref.h"

// A counted text object (file names in arrays, formatted captions).
class TiqString : public platform::Ref {
public:
    // An autoreleased text formatted as printf does ("Level %d" with 3 gives "Level 3").
    static TiqString* stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // A new text object owned by the caller (not autoreleased: the caller releases it).
    static TiqString* string(const std::string& text);

    // The text, valid while the object lives and until the next applystring.
    const char* fetchstring() const { return text_.c_str(); }
    void applystring(const std::string& text) { text_ = text; }

private:
    explicit TiqString(std::string text) : text_(std::move(text)) {}

    std::string text_;
};
