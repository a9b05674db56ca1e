#include "platform/assets/Texture.h"

#include <atomic>
#include <cstring>

#include <SDL.h>

#include "platform/base/Log.h"

namespace platform {

namespace {

std::uint64_t nextVersion() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

bool sideIsAcceptable(int side) { return side >= 1 && side <= Texture::kMaxSide; }

void warnSize(const std::string& name, int w, int h) {
    Log::warning("Picture \"" + name + "\" is " + std::to_string(w) + " x " + std::to_string(h) +
                 " pixels; sides of 1 to " + std::to_string(Texture::kMaxSide) + " are accepted");
}

} // namespace

Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), name_(std::move(name)), version_(nextVersion()) {}

namespace {
Texture::DestructionHook destructionHook = nullptr;
}  // namespace

void Texture::setDestructionHook(DestructionHook hook) { destructionHook = hook; }

Texture::~Texture() {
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
    if (rgba) texture->updatePixels(rgba);
    else std::memset(surface->pixels, 0, static_cast<std::size_t>(surface->pitch) * h);
    texture->autorelease();
    return texture;
}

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
    SDL_Surface* surface = takenOver;
    // Converting also unpacks run-length encoded surfaces, whose pixels cannot be read directly.
    if (takenOver->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(takenOver)) {
        surface = SDL_ConvertSurfaceFormat(takenOver, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(takenOver);
        if (!surface) {
            Log::warning("Cannot convert the picture \"" + name + "\" to RGBA: " + SDL_GetError());
            return nullptr;
        }
    }
    auto* texture = new Texture(surface, std::move(name));
    texture->autorelease();
    return texture;
}

int Texture::pixelWidth() const { return surface_->w; }

int Texture::pixelHeight() const { return surface_->h; }

Size Texture::size() const { return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)}; }

std::size_t Texture::memoryBytes() const { return static_cast<std::size_t>(surface_->pitch) * surface_->h; }

void Texture::updatePixels(const std::uint8_t* rgba) {
    if (!rgba) return;
    const std::size_t rowBytes = static_cast<std::size_t>(surface_->w) * 4;
    auto* destination = static_cast<std::uint8_t*>(surface_->pixels);
    for (int row = 0; row < surface_->h; ++row)
        std::memcpy(destination + static_cast<std::size_t>(row) * surface_->pitch, rgba + row * rowBytes, rowBytes);
    markPixelsChanged();
}

void Texture::markPixelsChanged() { version_ = nextVersion(); }

std::uint32_t Texture::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* pixel = static_cast<const std::uint8_t*>(surface_->pixels) +
                        static_cast<std::size_t>(y) * surface_->pitch + static_cast<std::size_t>(x) * 4;
    return (std::uint32_t(pixel[0]) << 24) | (std::uint32_t(pixel[1]) << 16) | (std::uint32_t(pixel[2]) << 8) |
           pixel[3];
}

} // namespace platform
