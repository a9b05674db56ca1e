/*
 * Lays out captions and draws them through SDL_ttf. Text is decoded from UTF-8, split into lines,
 * and each line is cut into runs that share one font and one direction. measure() and render() use
 * the same layOut(), but measure() works at a fixed density and converts back to points, while
 * render() works at the density asked for and draws the runs into a surface. Direction is a
 * setting on the TTF_Font itself, and runs may share a font, so it is set again before each run is
 * sized or drawn.
 */
#include "platform/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/Log.h"
#include "platform/render/FontLibrary.h"

namespace platform {
namespace {

// Captions are measured at this many pixels per point, finer than one, for steadier sizes.
constexpr float kMeasureDensity = 2.0f;

enum class CharClass { LeftToRight, RightToLeft, Neutral };

// A stretch of consecutive characters with one font and one direction. The font is borrowed from
// the chain and is not closed here; width stays 0 until the whole line has been split.
struct Run {
    TTF_Font* font = nullptr;
    bool rightToLeft = false;
    std::string utf8;
    int width = 0;
};

// Runs are kept in reading order; drawLine() turns them into screen order. The ascent is the
// distance from the top of the line to the baseline that all its runs share.
struct Line {
    std::vector<Run> runs;
    bool rightToLeft = false;
    int width = 0;
    int ascent = 0;
    int height = 0;
};

struct Layout {
    std::vector<Line> lines;
    int width = 0;
    int height = 0;
};

// Reads the sequence length from the lead byte, then adds six bits for each following byte: C3 A9
// starts with 3 and becomes (3 << 6) | 0x29 = 0xE9.
std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        char32_t code = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next >> 6) == 2;
            code = (code << 6) | (next & 0x3F);
        }
        // After a broken or cut-off sequence only one byte is skipped, so a valid character right
        // behind a stray lead byte is still read.
        if (!valid || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(code);
        i += length;
    }
    return out;
}

// Writes the shortest form for the code: U+20AC takes three bytes, E2 82 AC. Surrogates and codes
// above 0x10FFFF are expected to have been replaced by decodeUtf8().
void appendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A rough split by code ranges, not the full Unicode bidirectional algorithm. Digits count as left
// to right, while spaces and ASCII punctuation are neutral and take the direction of their
// surroundings.
CharClass classify(char32_t c) {
    bool hebrewOrArabic = (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
                          (c >= 0xFE70 && c <= 0xFEFF);
    if (hebrewOrArabic) return CharClass::RightToLeft;
    bool asciiNeutral = c < 0x80 && !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    bool punctuation = (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x3003) || c == 0xA0;
    return asciiNeutral || punctuation ? CharClass::Neutral : CharClass::LeftToRight;
}

void setDirection(TTF_Font* font, bool rightToLeft) {
    // Without HarfBuzz these fail and the run is drawn as it comes.
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, rightToLeft ? "Arab" : "Zzzz");
}

const std::vector<TTF_Font*>& openChain(const std::string& fontName, int pixelSize) {
    return FontLibrary::shared().openChain(fontName, pixelSize);
}

TTF_Font* fontFor(char32_t c, CharClass kind, TTF_Font* current, const std::vector<TTF_Font*>& fonts) {
    // Spaces and punctuation stay with the font in use where it has the glyph, so they do not
    // break a run in two.
    if (kind == CharClass::Neutral && current && TTF_GlyphIsProvided32(current, c)) return current;
    for (TTF_Font* font : fonts) {
        if (TTF_GlyphIsProvided32(font, c)) return font;
    }
    // With no glyph in the chain the character stays in the current run. The chain must not be
    // empty; measure() and render() check that before laying out.
    return current ? current : fonts.front();
}

// The first character that is not neutral decides; a line of neutrals alone runs left to right.
bool paragraphIsRightToLeft(const std::vector<char32_t>& line) {
    for (char32_t c : line) {
        CharClass kind = classify(c);
        if (kind != CharClass::Neutral) return kind == CharClass::RightToLeft;
    }
    return false;
}

Line layOutLine(const std::vector<char32_t>& text, const std::vector<TTF_Font*>& fonts) {
    Line line;
    line.rightToLeft = paragraphIsRightToLeft(text);
    // Neutrals ahead of the first directed character take the paragraph's direction, later ones
    // that of the character before them. A space between a Latin and a Hebrew word therefore
    // belongs to the Latin run if that comes first.
    bool direction = line.rightToLeft;
    for (char32_t c : text) {
        CharClass kind = classify(c);
        if (kind != CharClass::Neutral) direction = kind == CharClass::RightToLeft;
        TTF_Font* current = line.runs.empty() ? nullptr : line.runs.back().font;
        TTF_Font* font = fontFor(c, kind, current, fonts);
        if (line.runs.empty() || font != current || direction != line.runs.back().rightToLeft) {
            line.runs.push_back({font, direction, {}, 0});
        }
        appendUtf8(c, line.runs.back().utf8);
    }
    // An empty line has no runs to measure, so it takes the first font's metrics and a blank line
    // still takes up height.
    line.height = TTF_FontLineSkip(fonts.front());
    line.ascent = TTF_FontAscent(fonts.front());
    int descent = -TTF_FontDescent(fonts.front());
    // With runs present, only the fonts really used count, so the first font's values are dropped.
    if (!line.runs.empty()) line.height = line.ascent = descent = 0;
    for (Run& run : line.runs) {
        setDirection(run.font, run.rightToLeft);
        int height = 0;
        // The run is measured whole rather than by character, so kerning and shaping are included
        // in its width.
        TTF_SizeUTF8(run.font, run.utf8.c_str(), &run.width, &height);
        line.width += run.width;
        line.height = std::max(line.height, TTF_FontLineSkip(run.font));
        line.ascent = std::max(line.ascent, TTF_FontAscent(run.font));
        descent = std::max(descent, -TTF_FontDescent(run.font));
    }
    // Fonts sharing a baseline can need more than either line skip: ascent 20 with descent 8 and
    // ascent 24 with descent 5 need 24 + 8 = 32, although their own heights are 28 and 29.
    line.height = std::max(line.height, line.ascent + descent);
    return line;
}

Layout layOut(const std::string& utf8, const std::vector<TTF_Font*>& fonts) {
    Layout layout;
    std::vector<char32_t> current;
    auto finishLine = [&] {
        layout.lines.push_back(layOutLine(current, fonts));
        layout.width = std::max(layout.width, layout.lines.back().width);
        layout.height += layout.lines.back().height;
        current.clear();
    };
    for (char32_t c : decodeUtf8(utf8)) {
        if (c == '\n') {
            finishLine();
        } else if (c == '\t') {
            current.push_back(' ');
        } else if (c >= 0x20 && c != 0x7F) {
            current.push_back(c);
        }
    }
    // Closes the last line, which no '\n' ends; text that does end in '\n' gets an empty line
    // here.
    finishLine();
    return layout;
}

int pixelSizeFor(float pointSize, float pixelsPerPoint) {
    float pixels = std::round(pointSize * pixelsPerPoint);
    if (!(pixels >= 1)) return 1; // also NaN
    // The cap is applied before the cast, as converting a float too large for int is undefined.
    return static_cast<int>(std::min(pixels, static_cast<float>(TextRasterizer::kMaxPixelSize)));
}

// Glyph ink is white: only the coverage matters, and where runs overlap the larger one wins.
void composeInk(SDL_Surface* glyphs, SDL_Surface* target, int left, int top) {
    // In this format alpha is the top byte of each 32-bit value on any byte order, which the shift
    // by 24 below relies on.
    SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? glyphs
                            : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        int ty = top + y;
        // Ink can fall outside the target, since render() caps the surface at kMaxSide but not the
        // layout.
        if (ty < 0 || ty >= target->h) continue;
        const auto* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        Uint8* row = static_cast<Uint8*>(target->pixels) + ty * target->pitch;
        for (int x = 0; x < argb->w; ++x) {
            int tx = left + x;
            if (tx < 0 || tx >= target->w) continue;
            auto alpha = static_cast<Uint8>(source[x] >> 24);
            // The target is RGBA32, with alpha in byte 3; the colour bytes keep the white that
            // render() filled in.
            Uint8* pixel = row + tx * 4;
            pixel[3] = std::max(pixel[3], alpha);
        }
    }
    SDL_UnlockSurface(argb);
    if (argb != glyphs) SDL_FreeSurface(argb);
}

void drawLine(const Line& line, SDL_Surface* target, int left, int top) {
    int x = left;
    auto drawRun = [&](const Run& run) {
        setDirection(run.font, run.rightToLeft);
        if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), {255, 255, 255, 255})) {
            // Puts the run on the shared baseline: a font with ascent 20 in a line with ascent 24
            // starts 4 pixels lower.
            composeInk(glyphs, target, x, top + line.ascent - TTF_FontAscent(run.font));
            SDL_FreeSurface(glyphs);
        }
        // Advances even if the run could not be drawn, so later runs stay where the layout put
        // them.
        x += run.width;
    };
    if (line.rightToLeft) {
        // In a right-to-left line the first run read must stand rightmost, so drawing from the
        // left starts with the last one.
        std::for_each(line.runs.rbegin(), line.runs.rend(), drawRun);
    } else {
        std::for_each(line.runs.begin(), line.runs.end(), drawRun);
    }
}

} // namespace

Size TextRasterizer::measure(const std::string& utf8, const std::string& fontName, float pointSize) {
    if (utf8.empty()) return {};
    const auto& fonts = openChain(fontName, pixelSizeFor(pointSize, kMeasureDensity));
    if (fonts.empty()) return {};
    Layout layout = layOut(utf8, fonts);
    if (layout.width == 0) return {};
    // Back from pixels to points: a width of 101 pixels at density 2 is 50.5 points.
    return {std::min(layout.width, kMaxSide) / kMeasureDensity, std::min(layout.height, kMaxSide) / kMeasureDensity};
}

// The caller owns the returned surface and must free it. Null means there was nothing to draw, no
// font, or no memory for the surface.
SDL_Surface* TextRasterizer::render(const std::string& utf8, const std::string& fontName, float pointSize,
                                    float pixelsPerPoint, LineAlignment alignment) {
    if (utf8.empty()) return nullptr;
    const auto& fonts = openChain(fontName, pixelSizeFor(pointSize, pixelsPerPoint));
    if (fonts.empty()) {
        Log::warnOnce("font-none", "fonts: no font at all can be opened; captions stay empty");
        return nullptr;
    }
    Layout layout = layOut(utf8, fonts);
    if (layout.width == 0 || layout.height == 0) return nullptr;
    if (layout.width > kMaxSide || layout.height > kMaxSide) {
        Log::warnOnce("text-size:" + utf8.substr(0, 32), "fonts: caption larger than " +
                                                             std::to_string(kMaxSide) + " pixels cut");
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, std::min(layout.width, kMaxSide),
                                                         std::min(layout.height, kMaxSide), 32,
                                                         SDL_PIXELFORMAT_RGBA32);
    if (!target) return nullptr;
    // White everywhere, transparent until ink lands.
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
    int top = 0;
    for (const Line& line : layout.lines) {
        // Lines are aligned within the widest one: with a layout 200 wide, a centred line of 140
        // has slack 60 and starts at 30.
        int slack = layout.width - line.width;
        int left = alignment == LineAlignment::Left ? 0 : alignment == LineAlignment::Right ? slack : slack / 2;
        drawLine(line, target, left, top);
        top += line.height;
    }
    return target;
}

} // namespace platform
