#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

struct SDL_Surface;

namespace platform {

// Decoded pixels of one picture: an SDL_Surface in SDL_PIXELFORMAT_RGBA32 (bytes R, G, B, A in
// memory order, straight alpha, first row at the top), owned by the texture. One pixel is one point.
//
// Nothing here touches a renderer: a renderer uploads the surface and uploads again when version()
// changes. Versions are unique across all textures of the process, so a texture freed and another
// allocated at the same address never share a version.
class Texture : public Ref {
public:
    static constexpr int kMaxSide = 8192;

    // Copies w x h RGBA32 pixels (rows of w * 4 bytes, top row first); `rgba` may be null for a
    // transparent picture. Nothing (and a warning) when a side is not in 1..kMaxSide. Autoreleased.
    static Texture* createFromPixels(int w, int h, const std::uint8_t* rgba, std::string name);
    // Takes over the surface (freed on every path) and converts it to RGBA32 when needed.
    // Nothing (and a warning) when it is null, too large or cannot be converted. Autoreleased.
    static Texture* createFromSurface(SDL_Surface* takenOver, std::string name);

    ~Texture() override;

    // Called with every texture about to be freed, so that renderers drop their copies of it.
    using DestructionHook = void (*)(const Texture* texture);
    static void setDestructionHook(DestructionHook hook);

    int pixelWidth() const;
    int pixelHeight() const;
    Size size() const;
    const std::string& name() const { return name_; }
    SDL_Surface* surface() const { return surface_; }
    std::uint64_t version() const { return version_; }
    std::size_t memoryBytes() const;

    // Replaces every pixel (same layout as createFromPixels) and bumps the version.
    void updatePixels(const std::uint8_t* rgba);
    // Call after writing into surface() directly, so renderers upload again.
    void markPixelsChanged();
    // One pixel as 0xRRGGBBAA (x from the left, y from the top); 0 outside the picture.
    std::uint32_t pixelAt(int x, int y) const;

private:
    Texture(SDL_Surface* surface, std::string name);

    SDL_Surface* surface_ = nullptr;
    std::string name_;
    std::uint64_t version_ = 0;
};

} // namespace platform
