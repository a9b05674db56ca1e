#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/PlistValue.h"
#include "platform/base/Geometry.h"

namespace platform {

// One frame as a sheet describes it, before it is checked against its texture.
struct SheetFrame {
    std::string name;
    Rect rect;  // texture pixels, upright size
    bool rotated = false;
    Vec2 offset;
    Size originalSize;  // zero when the sheet gives none
    std::vector<std::string> aliases;
};

struct SheetDescription {
    std::vector<SheetFrame> frames;
    std::string textureFileName;  // as written in the metadata; "" when absent
    std::vector<std::string> problems;  // frames left out, one line each
};

// Reads the frames of a property-list sprite sheet: a "frames" dict of per-frame dicts in one of the
// layouts of that family (x/y/width/height..., frame/offset/rotated/sourceSize, or
// textureRect/spriteOffset/textureRotated/spriteSourceSize), and "metadata.textureFileName".
// A frame that cannot be read is left out and described in `problems`.
class SpriteSheetReader {
public:
    // Nothing when the root is not a dict holding a "frames" dict.
    static std::optional<SheetDescription> read(const PlistValue& root);

private:
    static std::optional<SheetFrame> frame(const std::string& name, const PlistValue& entry, std::string& problem);
    static std::optional<SheetFrame> numericLayout(const PlistValue& entry, std::string& problem);
    static std::optional<SheetFrame> stringLayout(const PlistValue& entry, const char* rectKey, const char* offsetKey,
                                                  const char* rotatedKey, const char* sizeKey, std::string& problem);
};

} // namespace platform
