/*
 * Holds a caption's text, font and layout and keeps the node's content size in step with them. The
 * setters store their value and go through changed(), which raises the version and measures the
 * text again. draw() compares that version with the one its picture was made from, so a change
 * that skips changed() would leave an old picture on screen.
 */
#include "platform/scene/Label.h"

#include <algorithm>

#include "platform/base/Create.h"

namespace platform {

namespace {
// Built on first use, because LabelDraw.cpp installs its measurer from a static initialiser that
// may run before this file's own statics are ready.
Label::Measurer& installedMeasurer() {
    static Label::Measurer measurer;
    return measurer;
}

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t countCharacters(const std::string& text, std::size_t begin, std::size_t end) {
    // A continuation byte has 10 as its top two bits, so a two-byte letter such as C3 A9 counts
    // once.
    std::size_t count = 0;
    for (std::size_t i = begin; i < end; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    return count;
}
} // namespace

Label* Label::create() { return createAutoreleased<Label>(); }

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, {}, TextAlignment::Center, VerticalTextAlignment::Top);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                     TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    auto* label = new Label();
    if (label->init(text, fontName, fontSize, dimensions, alignment, verticalAlignment)) {
        label->autorelease();
        return label;
    }
    // Drops the reference that new gave, which frees the half-made label.
    label->release();
    return nullptr;
}

bool Label::init() { return init("", "", 12); }

bool Label::init(const std::string& text, const std::string& fontName, float fontSize) {
    return init(text, fontName, fontSize, {}, TextAlignment::Center, VerticalTextAlignment::Top);
}

bool Label::init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                 TextAlignment alignment, VerticalTextAlignment verticalAlignment) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    alignment_ = alignment;
    verticalAlignment_ = verticalAlignment;
    // Comes after all fields are set, because the measurer reads them from the label.
    changed();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    changed();
}

void Label::setFontName(const std::string& fontName) {
    fontName_ = fontName;
    changed();
}

void Label::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    changed();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    changed();
}

void Label::setHorizontalAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    changed();
}

void Label::setVerticalAlignment(VerticalTextAlignment alignment) {
    verticalAlignment_ = alignment;
    changed();
}

void Label::changed() {
    ++version_;
    const Measurer& measurer = installedMeasurer();
    // With dimensions {200, 0} and a measured text of {80, 24}, the content size becomes {200,
    // 24}: each side is decided on its own, and zero means "as the text".
    textSize_ = measurer ? measurer(*this) : estimateSize(*this);
    // A dimension given to the label wins over the text's own.
    setContentSize({dimensions_.width > 0 ? dimensions_.width : textSize_.width,
                    dimensions_.height > 0 ? dimensions_.height : textSize_.height});
}

Label::Measurer Label::setMeasurer(Measurer measurer) {
    // After the swap the parameter holds the previous measurer, which the caller can put back
    // later. Labels already made keep their size until their next change.
    std::swap(installedMeasurer(), measurer);
    return measurer;
}

// A rough size for when no measurer is set: "Hello\nHi" at size 20 has 5 characters at its widest
// and 2 lines, giving 60 by 40.
Size Label::estimateSize(const Label& label) {
    const std::string& text = label.text_;
    std::size_t lines = 0, widest = 0, lineStart = 0;
    // The <= lets a trailing newline count as one more, empty line. Empty text also passes once,
    // which is why its line count is reset below.
    while (lineStart <= text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        widest = std::max(widest, countCharacters(text, lineStart, lineEnd));
        ++lines;
        lineStart = lineEnd + 1;
    }
    if (text.empty()) lines = 0;
    return {0.6f * label.fontSize_ * static_cast<float>(widest), label.fontSize_ * static_cast<float>(lines)};
}

// draw() is in LabelDraw.cpp, against the renderer's interface.

} // namespace platform
