/*
 * Translates a parsed property list into a SheetDescription without looking at any texture. read()
 * takes the entries of "frames" in turn; frame() picks the layout by the keys an entry holds, and
 * the two string layouts share one parser that is told the key names. A bad frame becomes a line
 * in `problems` and reading goes on, so only a missing "frames" dict fails the sheet. Fitting
 * rectangles to the picture is left to the caller.
 */
#include "SpriteSheetReader.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/PropertyList.h"

namespace platform {

namespace {

// A geometry string that may be absent (then `fallback`) but must parse when present.
template <class T, class Parse>
bool optionalGeometry(const PlistValue& value, T fallback, Parse parse, T& out) {
    // An absent value is a success; a present one that does not parse is a failure and leaves
    // `out` untouched.
    if (value.isNone()) {
        out = fallback;
        return true;
    }
    auto parsed = parse(value.asString());
    if (!parsed) return false;
    out = *parsed;
    return true;
}

// Sheet numbers become floats; out-of-range doubles must not be converted as they are.
float toFloat(double value) { return static_cast<float>(std::clamp(value, -1e30, 1e30)); }

} // namespace

std::optional<SheetDescription> SpriteSheetReader::read(const PlistValue& root) {
    const PlistValue& frames = root["frames"];
    if (!frames.isDict()) return std::nullopt;
    SheetDescription sheet;
    // An empty name makes SpriteFrameCache look for a .png named after the sheet.
    sheet.textureFileName = root["metadata"]["textureFileName"].asString();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string& name = frames.keyAt(i);
        std::string problem;
        if (auto parsed = frame(name, frames.at(i), problem)) sheet.frames.push_back(std::move(*parsed));
        else sheet.problems.push_back("frame \"" + name + "\": " + problem);
    }
    return sheet;
}

std::optional<SheetFrame> SpriteSheetReader::frame(const std::string& name, const PlistValue& entry,
                                                   std::string& problem) {
    if (!entry.isDict()) {
        problem = "not a dict";
        return std::nullopt;
    }
    // The tests run in this order, so an entry with keys of several layouts is read by the first
    // that matches. Each layout function fills in `problem` when it returns nothing.
    std::optional<SheetFrame> parsed;
    if (entry.find("textureRect"))
        parsed = stringLayout(entry, "textureRect", "spriteOffset", "textureRotated", "spriteSourceSize", problem);
    else if (entry.find("frame"))
        parsed = stringLayout(entry, "frame", "offset", "rotated", "sourceSize", problem);
    else if (entry.find("x"))
        parsed = numericLayout(entry, problem);
    else
        problem = "no frame rectangle (frame, textureRect or x/y/width/height)";
    if (!parsed) return std::nullopt;
    parsed->name = name;
    // Aliases are read alike for all layouts. Items that are not strings, or are empty, are passed
    // over without a problem line.
    const PlistValue& aliases = entry["aliases"];
    for (std::size_t i = 0; i < aliases.size(); ++i)
        if (aliases.at(i).isString() && !aliases.at(i).asString().empty()) parsed->aliases.push_back(aliases.at(i).asString());
    return parsed;
}

std::optional<SheetFrame> SpriteSheetReader::numericLayout(const PlistValue& entry, std::string& problem) {
    // The rectangle's four numbers are required, unlike the offset and original size below, which
    // default to 0.
    auto x = entry["x"].asNumber(), y = entry["y"].asNumber();
    auto width = entry["width"].asNumber(), height = entry["height"].asNumber();
    if (!x || !y || !width || !height) {
        problem = "x, y, width and height must be numbers";
        return std::nullopt;
    }
    // This layout reads no rotation key, so `rotated` stays false.
    SheetFrame frame;
    frame.rect = Rect(toFloat(*x), toFloat(*y), toFloat(*width), toFloat(*height));
    frame.offset = Vec2(toFloat(entry["offsetX"].numberOr(0)), toFloat(entry["offsetY"].numberOr(0)));
    // Old writers stored the original size with a sign; only its magnitude matters.
    frame.originalSize = Size(toFloat(std::abs(entry["originalWidth"].numberOr(0))),
                              toFloat(std::abs(entry["originalHeight"].numberOr(0))));
    return frame;
}

std::optional<SheetFrame> SpriteSheetReader::stringLayout(const PlistValue& entry, const char* rectKey,
                                                          const char* offsetKey, const char* rotatedKey,
                                                          const char* sizeKey, std::string& problem) {
    // The rectangle is the one required value here; offset and size may be absent but must parse
    // when given.
    auto rect = PropertyList::parseRect(entry[rectKey].asString());
    if (!rect) {
        problem = std::string(rectKey) + " is not a rectangle {{x,y},{w,h}}";
        return std::nullopt;
    }
    SheetFrame frame;
    frame.rect = *rect;
    if (!optionalGeometry(entry[offsetKey], Vec2(), PropertyList::parsePoint, frame.offset)) {
        problem = std::string(offsetKey) + " is not a point {x,y}";
        return std::nullopt;
    }
    // An absent size stays zero, which SpriteFrame::create replaces with the frame's own size.
    if (!optionalGeometry(entry[sizeKey], Size(), PropertyList::parseSize, frame.originalSize)) {
        problem = std::string(sizeKey) + " is not a size {w,h}";
        return std::nullopt;
    }
    frame.rotated = entry[rotatedKey].boolOr(false);
    return frame;
}

} // namespace platform
