// Fuzz target: the sprite-sheet reader on arbitrary property lists. Every frame of the "frames"
// dict is either read or described as left out, and what is read holds finite, bounded numbers.
// Built and run by scripts/fuzz.
// sources: platform/src/assets/SpriteSheetReader.cpp platform/src/assets/PropertyList.cpp platform/src/assets/PlistValue.cpp platform/src/assets/AssetLocator.cpp platform/src/base/Log.cpp
// libs: -lpugixml

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "assets/SpriteSheetReader.h"
#include "platform/assets/PropertyList.h"
#include "platform/base/Log.h"

namespace {

bool silenceLog() {
    platform::Log::setSink([](platform::LogLevel, const std::string&) {});
    return true;
}

bool bounded(float value) { return std::isfinite(value) && std::fabs(value) <= 1e30f; }

bool bounded(const platform::SheetFrame& frame) {
    const float values[] = {frame.rect.origin.x, frame.rect.origin.y, frame.rect.size.width, frame.rect.size.height,
                            frame.offset.x,      frame.offset.y,      frame.originalSize.width, frame.originalSize.height};
    for (float v : values)
        if (!bounded(v)) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool silenced = silenceLog();
    (void)silenced;
    const platform::PlistValue root =
        platform::PropertyList::parseText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    const auto sheet = platform::SpriteSheetReader::read(root);
    if (!sheet) {
        if (root["frames"].isDict()) __builtin_trap();
        return 0;
    }
    if (sheet->frames.size() + sheet->problems.size() != root["frames"].size()) __builtin_trap();
    for (const auto& frame : sheet->frames) {
        if (!bounded(frame)) __builtin_trap();
        for (const auto& alias : frame.aliases)
            if (alias.empty()) __builtin_trap();
    }
    return 0;
}
