#pragma once

#include <optional>
#include <string_view>

namespace platform {

struct ImageDimensions {
    long long width = 0;
    long long height = 0;
};

// Reads the pixel size from the header of a PNG, JPEG, GIF or BMP file without decoding it, so that
// a picture claiming absurd dimensions is refused before the decoder allocates for it.
// Nothing when the format is not one of these or the header is cut short.
class ImageProbe {
public:
    static std::optional<ImageDimensions> dimensions(std::string_view bytes);

private:
    static std::optional<ImageDimensions> png(std::string_view bytes);
    static std::optional<ImageDimensions> jpeg(std::string_view bytes);
    static std::optional<ImageDimensions> gif(std::string_view bytes);
    static std::optional<ImageDimensions> bmp(std::string_view bytes);
};

} // namespace platform
