/*
 * Recognises a picture by its leading bytes and picks the width and height out of its header. The
 * four formats are tried in turn, and each one that does not match gives nothing, which lets the
 * next have a go. The byte readers do no bounds checks, so each format function tests the length
 * before it calls them.
 */
#include "ImageProbe.h"

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

// The cast to an unsigned byte comes first because char may be signed, and 0xFF would otherwise
// widen to 0xFFFFFFFF.
std::uint32_t byteAt(std::string_view bytes, std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); }

std::uint32_t bigEndian16(std::string_view bytes, std::size_t i) { return byteAt(bytes, i) << 8 | byteAt(bytes, i + 1); }

std::uint32_t bigEndian32(std::string_view bytes, std::size_t i) {
    return bigEndian16(bytes, i) << 16 | bigEndian16(bytes, i + 2);
}

std::uint32_t littleEndian16(std::string_view bytes, std::size_t i) {
    return byteAt(bytes, i) | byteAt(bytes, i + 1) << 8;
}

std::int32_t littleEndian32(std::string_view bytes, std::size_t i) {
    return static_cast<std::int32_t>(littleEndian16(bytes, i) | littleEndian16(bytes, i + 2) << 16);
}

// In this range C4, C8 and CC do not start a frame: they are Huffman tables, a reserved code and
// arithmetic coding conditions.
bool isJpegFrameMarker(std::uint32_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isJpegMarkerWithoutLength(std::uint32_t marker) {
    return (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01;
}

} // namespace

std::optional<ImageDimensions> ImageProbe::dimensions(std::string_view bytes) {
    if (auto size = png(bytes)) return size;
    if (auto size = jpeg(bytes)) return size;
    if (auto size = gif(bytes)) return size;
    return bmp(bytes);
}

std::optional<ImageDimensions> ImageProbe::png(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes cover the signature (8), the chunk's length and type (4 + 4), and the width and
    // height (4 + 4).
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return ImageDimensions{bigEndian32(bytes, 16), bigEndian32(bytes, 20)};
}

std::optional<ImageDimensions> ImageProbe::jpeg(std::string_view bytes) {
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8) return std::nullopt;
    std::size_t position = 2;
    while (position + 1 < bytes.size()) {
        if (byteAt(bytes, position) != 0xFF) return std::nullopt;
        std::uint32_t marker = byteAt(bytes, position + 1);
        if (marker == 0xFF) {  // fill byte
            ++position;
            continue;
        }
        position += 2;
        if (isJpegMarkerWithoutLength(marker)) continue;
        // Scan data or the end of the image before any frame header means there is no size to
        // find.
        if (marker == 0xDA || marker == 0xD9 || position + 2 > bytes.size()) return std::nullopt;
        std::uint32_t length = bigEndian16(bytes, position);
        if (isJpegFrameMarker(marker)) {
            if (position + 7 > bytes.size()) return std::nullopt;
            // The frame segment holds its length (2 bytes), precision (1), height (2) and width
            // (2), so height is at 3 and width at 5.
            return ImageDimensions{bigEndian16(bytes, position + 5), bigEndian16(bytes, position + 3)};
        }
        // The length includes its own two bytes; a smaller value could not carry the scan past
        // them.
        if (length < 2) return std::nullopt;
        position += length;
    }
    return std::nullopt;
}

std::optional<ImageDimensions> ImageProbe::gif(std::string_view bytes) {
    if (bytes.size() < 10 || (bytes.substr(0, 6) != "GIF87a" && bytes.substr(0, 6) != "GIF89a")) return std::nullopt;
    return ImageDimensions{littleEndian16(bytes, 6), littleEndian16(bytes, 8)};
}

std::optional<ImageDimensions> ImageProbe::bmp(std::string_view bytes) {
    if (bytes.size() < 26 || bytes.substr(0, 2) != "BM") return std::nullopt;
    // Only the common header of 40 bytes or more holds 32-bit sizes here; negative height = top-down.
    if (littleEndian32(bytes, 14) < 40) return std::nullopt;
    // The absolute value is taken in 64 bits, so even -2147483648 has one.
    return ImageDimensions{std::llabs(littleEndian32(bytes, 18)), std::llabs(littleEndian32(bytes, 22))};
}

} // namespace platform
