#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/PlistValue.h"
#include "platform/base/Geometry.h"

namespace platform {

// Reader of XML property lists (sprite sheets, particle descriptions) into a PlistValue tree.
//
// Files come from outside, so reading is bounded: at most kMaxFileBytes of text, kMaxDepth nested
// containers and kMaxElements values. A missing, truncated, malformed or over-limit input gives a
// None value and exactly one warning naming the source; it never throws or aborts.
class PropertyList {
public:
    static constexpr std::size_t kMaxFileBytes = 16u << 20;
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxElements = 250000;

    // `name` is looked up through AssetLocator.
    static PlistValue parseFile(const std::string& name);
    // `sourceName` names the input in the warning.
    static PlistValue parseText(std::string_view text, const std::string& sourceName = "<text>");

    // Sheet geometry strings: "{x,y}", "{w,h}" and "{{x,y},{w,h}}" (spaces allowed, finite
    // decimal numbers). Anything else gives nothing.
    static std::optional<Vec2> parsePoint(std::string_view text);
    static std::optional<Size> parseSize(std::string_view text);
    static std::optional<Rect> parseRect(std::string_view text);
};

} // namespace platform
