#pragma once

#include <string>

#include "platform/base/Geometry.h"

struct SDL_Surface;

namespace platform {

// Turns a caption into pixels: lines split at "\n", each centred (or aligned left or right); every character drawn with the
// first font of the name's chain that has it (so Latin, Cyrillic, Arabic, Chinese and Japanese mix in
// one caption); right-to-left runs shaped and ordered right to left. Glyphs are white with the ink in
// the alpha channel; the label's colour modulates them when drawn.
class TextRasterizer {
public:
    // Where each line sits in the caption's width.
    enum class LineAlignment { Left, Center, Right };

    // Largest font size in pixels and largest side of a rendered caption; bigger requests are clamped.
    static constexpr int kMaxPixelSize = 1024;
    static constexpr int kMaxSide = 8192;

    // The caption's size in points at the font size in points (0 x 0 for an empty caption).
    static Size measure(const std::string& utf8, const std::string& fontName, float pointSize);
    // The caption drawn at pointSize * pixelsPerPoint pixels: an RGBA32 surface owned by the caller,
    // nullptr when the caption is empty or no font can draw it.
    static SDL_Surface* render(const std::string& utf8, const std::string& fontName, float pointSize,
                               float pixelsPerPoint, LineAlignment alignment = LineAlignment::Center);
};

} // namespace platform
