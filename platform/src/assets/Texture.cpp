/*
 * Holds pictures as RGBA32 SDL surfaces of fixed size and can give up the pixels of those that
 * have a source to make them again. dropPixels frees the surface; the next call of surface() has
 * the source produce it anew, so readers must go through surface() and not the member. Changing
 * pixels detaches the source, which could no longer reproduce them. Each change also takes a new
 * version from a counter common to all textures, so no two states share a number.
 */
#include "platform/assets/Texture.h"

#include <atomic>
#include <cstring>

#include <SDL.h>

#include "platform/base/Log.h"

namespace platform {

namespace {

// Numbers start at 1, and the atomic counter keeps them distinct even when textures are made on
// several threads.
std::uint64_t nextVersion() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

bool sideIsAcceptable(int side) { return side >= 1 && side <= Texture::kMaxSide; }

void warnSize(const std::string& name, int w, int h) {
    Log::warning("Picture \"" + name + "\" is " + std::to_string(w) + " x " + std::to_string(h) +
                 " pixels; sides of 1 to " + std::to_string(Texture::kMaxSide) + " are accepted");
}

// The surface in RGBA32, taking it over (freed on every path); nullptr when it cannot be converted.
// Converting also unpacks run-length encoded surfaces, whose pixels cannot be read directly.
SDL_Surface* inRgba32(SDL_Surface* takenOver) {
    if (takenOver->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(takenOver)) return takenOver;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(takenOver, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(takenOver);
    return converted;
}

} // namespace

// Takes over the surface, which must not be null. The size is copied out because it has to stay
// known while the pixels are dropped.
Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), width_(surface->w), height_(surface->h), name_(std::move(name)), version_(nextVersion()) {}

namespace {
Texture::DestructionHook destructionHook = nullptr;
}  // namespace

void Texture::setDestructionHook(DestructionHook hook) { destructionHook = hook; }

Texture::~Texture() {
    // Runs before anything is freed, so the hook still sees a whole texture.
    if (destructionHook) destructionHook(this);
    SDL_FreeSurface(surface_);
}

Texture* Texture::createFromPixels(int w, int h, const std::uint8_t* rgba, std::string name) {
    if (!sideIsAcceptable(w) || !sideIsAcceptable(h)) {
        warnSize(name, w, h);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::warning("Cannot make a picture for \"" + name + "\": " + SDL_GetError());
        return nullptr;
    }
    auto* texture = new Texture(surface, std::move(name));
    // `rgba` must hold w * 4 * h bytes in rows without gaps; null gives a fully transparent
    // picture.
    if (rgba) texture->updatePixels(rgba);
    else std::memset(surface->pixels, 0, static_cast<std::size_t>(surface->pitch) * h);
    texture->autorelease();
    return texture;
}

// The surface belongs to this function from the call on: a refused size frees it here, and
// inRgba32 frees it when it converts or fails.
Texture* Texture::createFromSurface(SDL_Surface* takenOver, std::string name) {
    if (!takenOver) {
        Log::warning("No picture data for \"" + name + "\"");
        return nullptr;
    }
    if (!sideIsAcceptable(takenOver->w) || !sideIsAcceptable(takenOver->h)) {
        warnSize(name, takenOver->w, takenOver->h);
        SDL_FreeSurface(takenOver);
        return nullptr;
    }
    SDL_Surface* surface = inRgba32(takenOver);
    if (!surface) {
        Log::warning("Cannot convert the picture \"" + name + "\" to RGBA: " + SDL_GetError());
        return nullptr;
    }
    auto* texture = new Texture(surface, std::move(name));
    texture->autorelease();
    return texture;
}

void Texture::setPixelSource(PixelSource source) { source_ = std::move(source); }

void Texture::dropPixels() {
    // Without a source the pixels could not be made again, so they are kept.
    if (!source_ || !surface_) return;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    broughtBack_ = false;
}

// Frees only what surface() had to make again; pixels held since creation stay.
void Texture::dropBroughtBackPixels() {
    if (broughtBack_) dropPixels();
}

SDL_Surface* Texture::surface() const {
    // Const for readers, though it fills in the surface on demand. Null is possible when not even
    // a blank one can be made; the next call then tries again.
    if (!surface_) {
        surface_ = makePixelsAgain();
        broughtBack_ = surface_ != nullptr;
    }
    return surface_;
}

// The file went away or changed since it was decoded: the picture is transparent for whoever reads
// it now, while the renderer's copy still shows it. Nothing better is left to give.
SDL_Surface* Texture::makePixelsAgain() const {
    SDL_Surface* made = source_ ? source_() : nullptr;
    if (made) made = inRgba32(made);
    // The size must match the recorded one: pixelAt and updatePixels compute their positions from
    // width_ and height_.
    if (made && made->w == width_ && made->h == height_) return made;
    SDL_FreeSurface(made);
    Log::warnOnce("pixels-again:" + name_, "Picture \"" + name_ + "\" cannot be decoded again: it reads as transparent");
    SDL_Surface* blank = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (blank) std::memset(blank->pixels, 0, static_cast<std::size_t>(blank->pitch) * height_);
    return blank;
}

int Texture::pixelWidth() const { return width_; }

int Texture::pixelHeight() const { return height_; }

Size Texture::size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

// Worked out from the size, so it stays the same while the pixels are dropped. A picture of 256 by
// 128 counts 131072 bytes.
std::size_t Texture::memoryBytes() const { return static_cast<std::size_t>(width_) * 4 * height_; }

void Texture::updatePixels(const std::uint8_t* rgba) {
    if (!rgba) return;
    SDL_Surface* pixels = surface();
    if (!pixels) return;
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    auto* destination = static_cast<std::uint8_t*>(pixels->pixels);
    // Copied row by row because the surface's pitch may be larger than width * 4, while the input
    // rows follow each other directly.
    for (int row = 0; row < height_; ++row)
        std::memcpy(destination + static_cast<std::size_t>(row) * pixels->pitch, rgba + row * rowBytes, rowBytes);
    markPixelsChanged();
}

void Texture::markPixelsChanged() {
    // The pixels are no longer the source's: they stay.
    source_ = nullptr;
    // With the flag cleared, dropBroughtBackPixels leaves the changed pixels alone.
    broughtBack_ = false;
    version_ = nextVersion();
}

// Packs red into the highest byte and alpha into the lowest: 255, 128, 0, 255 gives 0xFF8000FF.
// Positions outside the picture read as 0, just like a fully transparent black pixel.
std::uint32_t Texture::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const SDL_Surface* pixels = surface();
    if (!pixels) return 0;
    const auto* pixel = static_cast<const std::uint8_t*>(pixels->pixels) +
                        static_cast<std::size_t>(y) * pixels->pitch + static_cast<std::size_t>(x) * 4;
    return (std::uint32_t(pixel[0]) << 24) | (std::uint32_t(pixel[1]) << 16) | (std::uint32_t(pixel[2]) << 8) |
           pixel[3];
}

} // namespace platform
