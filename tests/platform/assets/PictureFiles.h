#pragma once

// Writes small pictures for the texture and sheet tests.

#include <cstdint>
#include <functional>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

namespace platform::testsupport {

using PixelFunction = std::function<std::uint32_t(int x, int y)>;  // 0xRRGGBBAA

// Every pixel from `pixel`; PNG or JPEG by the file's extension.
inline bool writePicture(const std::string& path, int w, int h, const PixelFunction& pixel) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            std::uint32_t rgba = pixel(x, y);
            row[x * 4 + 0] = std::uint8_t(rgba >> 24);
            row[x * 4 + 1] = std::uint8_t(rgba >> 16);
            row[x * 4 + 2] = std::uint8_t(rgba >> 8);
            row[x * 4 + 3] = std::uint8_t(rgba);
        }
    }
    bool jpeg = path.size() > 4 && path.substr(path.size() - 4) == ".jpg";
    int status = jpeg ? IMG_SaveJPG(surface, path.c_str(), 95) : IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return status == 0;
}

inline bool writeSolidPicture(const std::string& path, int w, int h, std::uint32_t rgba) {
    return writePicture(path, w, h, [rgba](int, int) { return rgba; });
}

// A PNG signature and header claiming 100000 x 100000 pixels, with no image data behind it.
inline std::string hugePngHeader() {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    bytes += std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0\x08\x06\x00\x00\x00", 13);
    return bytes + std::string(4, '\0');
}

} // namespace platform::testsupport
