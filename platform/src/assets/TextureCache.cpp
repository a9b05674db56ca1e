#include "platform/assets/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "ImageProbe.h"
#include "platform/assets/AssetLocator.h"
#include "platform/base/Log.h"

namespace platform {

namespace {

void warnPicture(const std::string& file, const std::string& reason) {
    Log::warnOnce("picture:" + file, "Picture \"" + file + "\" not loaded: " + reason);
}

bool isTooLarge(const ImageDimensions& size) {
    return size.width > Texture::kMaxSide || size.height > Texture::kMaxSide;
}

std::string sizeText(const ImageDimensions& size) {
    return std::to_string(size.width) + " x " + std::to_string(size.height) + " pixels";
}

constexpr std::string_view kPlaceholderPrefix = "<placeholder ";

std::string placeholderKey(int width, int height) {
    return std::string(kPlaceholderPrefix) + std::to_string(width) + "x" + std::to_string(height) + ">";
}

// Magenta and white squares in a dark frame: no picture of the app looks like it, so a missing one
// stands out wherever it is drawn, at any scale.
std::vector<std::uint8_t> placeholderPixels(int width, int height) {
    constexpr int kSquare = 8;
    constexpr int kFrame = 2;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool frame = x < kFrame || y < kFrame || x >= width - kFrame || y >= height - kFrame;
            const bool magenta = ((x / kSquare) + (y / kSquare)) % 2 == 0;
            const std::uint8_t light = frame ? 0x20 : 0xFF;
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            pixel[0] = light;
            pixel[1] = frame ? 0x20 : magenta ? 0x00 : 0xFF;
            pixel[2] = light;
            pixel[3] = 0xFF;
        }
    }
    return pixels;
}

} // namespace

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& file) {
    std::optional<Size> headerSize;
    return addDecoded(file, headerSize);
}

Texture* TextureCache::addDecoded(const std::string& file, std::optional<Size>& headerSize) {
    if (auto found = textures_.find(file); found != textures_.end()) {
        found->second.lastUsed = useClock_;
        return found->second.texture.get();
    }
    Texture* texture = decode(file, headerSize);
    if (!texture) return nullptr;
    textures_[file] = {texture, useClock_};
    return texture;
}

Texture* TextureCache::addImageOrPlaceholder(const std::string& file) {
    std::optional<Size> headerSize;
    if (Texture* texture = addDecoded(file, headerSize)) return texture;
    return placeholder(headerSize.value_or(Size(kPlaceholderSide, kPlaceholderSide)));
}

Texture* TextureCache::placeholder(Size size) {
    auto side = [](float wanted) {
        return wanted >= 1 && wanted <= Texture::kMaxSide ? static_cast<int>(std::lround(wanted)) : 1;
    };
    int width = side(size.width);
    int height = side(size.height);
    if (static_cast<long long>(width) * height > kMostPlaceholderPixels) width = height = kPlaceholderSide;
    const std::string key = placeholderKey(width, height);
    if (Texture* cached = textureForKey(key)) return cached;
    std::vector<std::uint8_t> pixels = placeholderPixels(width, height);
    Texture* texture = Texture::createFromPixels(width, height, pixels.data(), key);
    addTexture(texture, key);
    return texture;
}

bool TextureCache::isPlaceholder(const Texture* texture) {
    return texture && texture->name().starts_with(kPlaceholderPrefix);
}

Texture* TextureCache::decode(const std::string& file, std::optional<Size>& headerSize) const {
    const std::string path = AssetLocator::shared().fullPathForFilename(file);
    if (path.empty()) {
        warnPicture(file, "file not found");
        return nullptr;
    }
    std::error_code error;
    auto fileBytes = std::filesystem::file_size(path, error);
    if (error || fileBytes > kMaxFileBytes) {
        warnPicture(file, error ? "cannot read " + path : "file larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return nullptr;
    }
    auto bytes = AssetLocator::shared().readFile(file, kMaxFileBytes);
    if (!bytes) {
        warnPicture(file, "cannot read " + path);
        return nullptr;
    }
    const auto size = ImageProbe::dimensions(*bytes);
    if (size && isTooLarge(*size)) {
        warnPicture(file, sizeText(*size) + "; at most " + std::to_string(Texture::kMaxSide) + " a side");
        return nullptr;
    }
    if (size) headerSize = Size(static_cast<float>(size->width), static_cast<float>(size->height));
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        warnPicture(file, std::string("cannot decode (") + IMG_GetError() + ")");
        return nullptr;
    }
    if (surface->w > Texture::kMaxSide || surface->h > Texture::kMaxSide) {
        warnPicture(file, sizeText({surface->w, surface->h}) + "; at most " + std::to_string(Texture::kMaxSide) + " a side");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    Texture* texture = Texture::createFromSurface(surface, file);
    if (!texture) warnPicture(file, "cannot convert to RGBA");
    else texture->setPixelSource([path] { return IMG_Load(path.c_str()); });
    return texture;
}

void TextureCache::addTexture(Texture* texture, const std::string& key) {
    if (texture) textures_[key] = {texture, useClock_};
}

Texture* TextureCache::textureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.texture.get();
}

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.texture->referenceCount() == 1) it = textures_.erase(it);
        else ++it;
    }
}

void TextureCache::trimUnused() {
    ++useClock_;
    std::vector<std::map<std::string, Entry>::iterator> unused;
    std::size_t unusedBytes = 0;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        // Pixels a reader wanted back since the last scene change go again.
        it->second.texture->dropBroughtBackPixels();
        if (it->second.texture->referenceCount() > 1) {
            it->second.lastUsed = useClock_;
        } else {
            unused.push_back(it);
            unusedBytes += it->second.texture->memoryBytes();
        }
    }
    std::sort(unused.begin(), unused.end(),
              [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : unused) {
        if (unusedBytes <= unusedBytesKept_) break;
        unusedBytes -= it->second.texture->memoryBytes();
        textures_.erase(it);
    }
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeTexture(Texture* texture) {
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.texture.get() == texture; });
}

std::size_t TextureCache::totalBytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : textures_) total += entry.texture->memoryBytes();
    return total;
}

void TextureCache::dumpCachedTextureInfo() const {
    for (const auto& [key, entry] : textures_) {
        const Texture* texture = entry.texture.get();
        Log::info("Texture \"" + key + "\": " + std::to_string(texture->pixelWidth()) + " x " +
                  std::to_string(texture->pixelHeight()) + ", " + std::to_string(texture->memoryBytes()) +
                  " bytes, held " + std::to_string(texture->referenceCount()) + " times");
    }
    char kib[32];
    std::snprintf(kib, sizeof kib, "%.1f", static_cast<double>(totalBytes()) / 1024.0);
    Log::info("TextureCache: " + std::to_string(textures_.size()) + " textures, " + std::to_string(totalBytes()) +
              " bytes (" + kib + " KiB)");
}

} // namespace platform
