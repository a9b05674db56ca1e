#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/base/RefPtr.h"
#include "platform/assets/Texture.h"

namespace platform {

// Decoded pictures by file name. A picture is decoded once (PNG, JPEG and whatever else SDL_image
// reads), converted to RGBA32 and kept until removed; the cache holds one reference to each texture.
// Its pixels can be dropped: the file is decoded again when they are wanted.
//
// Pictures nobody else holds any more (those of scenes left) stay for a scene that comes back, up to
// a budget of bytes: trimUnused lets the ones unused longest go first. Without a budget every
// picture stays until removed.
class TextureCache {
public:
    static TextureCache& shared();

    // The cached texture for `file`, decoding it on first use (the file is found through
    // AssetLocator). Nothing, and one warning naming the file, when it is missing, undecodable or
    // larger than Texture::kMaxSide on a side. The cache owns the result: retain it to keep it.
    Texture* addImage(const std::string& file);
    // addImage, or when that gives nothing, a placeholder that shows where the picture belongs: of
    // the picture's size when its header could still be read, else kPlaceholderSide a side.
    Texture* addImageOrPlaceholder(const std::string& file);
    // A placeholder of about that size in pixels (sides of at least 1; larger than kMostPlaceholderPixels
    // gives kPlaceholderSide a side instead). Shared by every picture of the same size.
    Texture* placeholder(Size size);
    // Whether the texture is one of those placeholders (its picture could not be loaded).
    static bool isPlaceholder(const Texture* texture);
    // Puts a texture made elsewhere (a render target, a generated picture) under `key`.
    void addTexture(Texture* texture, const std::string& key);
    Texture* textureForKey(const std::string& key) const;

    void removeAllTextures();
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture* texture);

    // The bytes of unused pictures trimUnused keeps (default: no limit).
    void setUnusedBytesKept(std::size_t bytes) { unusedBytesKept_ = bytes; }
    std::size_t unusedBytesKept() const { return unusedBytesKept_; }
    // Drops unused pictures, those unused longest first, until the unused ones left fit the budget.
    // The director calls it when a scene has replaced another. A picture counts as used when it was
    // held at a trim or looked up since. Pixels brought back after a drop (Texture::dropPixels) are
    // dropped again.
    void trimUnused();

    std::size_t textureCount() const { return textures_.size(); }
    std::size_t totalBytes() const;
    // Logs each cached name with its size and bytes, then the total.
    void dumpCachedTextureInfo() const;

    static constexpr std::size_t kMaxFileBytes = 64u << 20;
    static constexpr int kPlaceholderSide = 64;
    static constexpr long long kMostPlaceholderPixels = 2048LL * 2048LL;

private:
    // The texture, or nothing; then `headerSize` holds the size the file's header claims, if it has one.
    Texture* decode(const std::string& file, std::optional<Size>& headerSize) const;
    Texture* addDecoded(const std::string& file, std::optional<Size>& headerSize);

    struct Entry {
        RefPtr<Texture> texture;
        std::uint64_t lastUsed = 0;  // the use clock when it was last held or looked up
    };

    std::map<std::string, Entry> textures_;
    std::uint64_t useClock_ = 0;
    std::size_t unusedBytesKept_ = static_cast<std::size_t>(-1);
};

} // namespace platform
