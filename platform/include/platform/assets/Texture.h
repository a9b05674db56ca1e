#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
//
// A picture that can be made again from where it came from (a file) may drop its pixels once a
// window's driver holds its own copy of them: they are brought back, the same as before, by whoever
// asks for them (surface(), pixelAt), and dropped again when a renderer has used them.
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

    // Makes the pixels again, in any pixel format; nullptr when it cannot.
    using PixelSource = std::function<SDL_Surface*()>;
    // Lets the texture drop its pixels: they come back from the source when they are needed. Writing
    // pixels (updatePixels, markPixelsChanged) forgets the source, since it no longer makes them.
    void setPixelSource(PixelSource source);
    bool canDropPixels() const { return static_cast<bool>(source_); }
    // Frees the pixels when they can be made again (a window renderer calls it once it has uploaded them).
    void dropPixels();
    // Frees the pixels when they were brought back after a drop, so that a reader's visit does not
    // keep them for good; nothing otherwise.
    void dropBroughtBackPixels();
    bool holdsPixels() const { return surface_ != nullptr; }

    int pixelWidth() const;
    int pixelHeight() const;
    Size size() const;
    const std::string& name() const { return name_; }
    // The pixels, brought back first when they were dropped (nullptr only when memory runs out then).
    SDL_Surface* surface() const;
    std::uint64_t version() const { return version_; }
    // The bytes of the pixels, held or dropped (the driver's copy costs as much).
    std::size_t memoryBytes() const;

    // Replaces every pixel (same layout as createFromPixels) and bumps the version.
    void updatePixels(const std::uint8_t* rgba);
    // Call after writing into surface() directly, so renderers upload again.
    void markPixelsChanged();
    // One pixel as 0xRRGGBBAA (x from the left, y from the top); 0 outside the picture.
    std::uint32_t pixelAt(int x, int y) const;

private:
    Texture(SDL_Surface* surface, std::string name);
    SDL_Surface* makePixelsAgain() const;

    // Null while the pixels are dropped.
    mutable SDL_Surface* surface_ = nullptr;
    mutable bool broughtBack_ = false;
    PixelSource source_;
    int width_ = 0;
    int height_ = 0;
    std::string name_;
    std::uint64_t version_ = 0;
};

} // namespace platform
