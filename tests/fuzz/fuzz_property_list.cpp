// Fuzz target: the XML property-list reader, the sheet geometry parsers and the sprite-sheet frame
// reader, on arbitrary bytes. Built and run by scripts/fuzz.
// sources: platform/src/assets/PropertyList.cpp platform/src/assets/PlistValue.cpp platform/src/assets/AssetLocator.cpp platform/src/assets/SpriteSheetReader.cpp platform/src/base/Log.cpp
// libs: -lpugixml

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "assets/SpriteSheetReader.h"
#include "platform/assets/PropertyList.h"
#include "platform/base/Log.h"

namespace {

bool silenceLog() {
    platform::Log::setSink([](platform::LogLevel, const std::string&) {});
    return true;
}

// Every string of the tree through the geometry parsers, as a sheet reader would meet them.
void parseGeometryStrings(const platform::PlistValue& value, int depth) {
    if (depth > platform::PropertyList::kMaxDepth + 1) __builtin_trap();  // the depth limit failed
    if (value.isString()) {
        platform::PropertyList::parseRect(value.asString());
        platform::PropertyList::parsePoint(value.asString());
        return;
    }
    for (std::size_t i = 0; i < value.size(); ++i) parseGeometryStrings(value.at(i), depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool silenced = silenceLog();
    (void)silenced;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    platform::PropertyList::parseRect(text);
    platform::PropertyList::parsePoint(text);
    platform::PropertyList::parseSize(text);

    platform::PlistValue root = platform::PropertyList::parseText(text, "fuzz");
    parseGeometryStrings(root, 0);
    if (auto sheet = platform::SpriteSheetReader::read(root)) {
        for (const auto& frame : sheet->frames)
            if (frame.name.empty() && frame.rect.size.width < 0) __builtin_trap();  // keeps the result used
    }
    return 0;
}
