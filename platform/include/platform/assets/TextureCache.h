#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/RefPtr.h"
#include "platform/assets/Texture.h"

namespace platform {

class PictureDecoder;
struct DecodedPicture;

// Decoded pictures by file name. A picture is decoded once (PNG, JPEG and whatever else SDL_image
// reads), converted to RGBA32 and kept until removed; the cache holds one reference to each texture.
// Its pixels can be dropped: the file is decoded again when they are wanted.
//
// Pictures nobody else holds any more (those of scenes left) stay for a scene that comes back, up to
// a budget of bytes: trimUnused lets the ones unused longest go first. Without a budget every
// picture stays until removed.
//
// A scene can have the pictures of the scene it leads to decoded ahead, on worker threads, while a
// child looks at it: asking for one of them then waits for that decode (or does it at once when no
// worker has started it). Only the decoding runs on the workers; textures, the map and every warning
// stay on the calling thread, and a picture that failed warns when it is asked for, as it would
// without decoding ahead, so what a run shows and logs is the same with or without workers.
class TextureCache {
public:
    static TextureCache& shared();
    ~TextureCache();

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

    // Starts decoding the files on worker threads, in the order given. Files already cached or being
    // decoded, and names the locator would refuse or not find, are left to addImage.
    void decodeAhead(const std::vector<std::string>& files);
    // Worker threads for decodeAhead (0: none; decodeAhead then does nothing). Setting it drops the
    // decodes ahead not asked for yet.
    void setDecodeThreads(int threads);
    int decodeThreads() const { return decodeThreads_; }
    static int defaultDecodeThreads();
    static constexpr int kMostDecodeThreads = 16;
    // Whether a decode ahead of the file is queued, under way, or done and not asked for yet.
    bool isDecodingAhead(const std::string& file) const;
    std::size_t decodesAheadPending() const;
    // Waits until every decode ahead has finished (the pictures stay pending until asked for).
    void waitForDecodesAhead();
    // Makes textures of finished decodes ahead, about mostBytes of pixels and at least one, and keeps
    // them as unused pictures, so that a renderer can take its copies before they are shown.
    std::vector<Texture*> adoptDecodedAhead(std::size_t mostBytes);

    // Also drops every decode ahead not asked for yet.
    void removeAllTextures();
    // Drops the textures nobody but the cache holds, and the decodes ahead not asked for yet.
    void removeUnusedTextures();
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture* texture);

    // The bytes of unused pictures trimUnused keeps (default: no limit).
    void setUnusedBytesKept(std::size_t bytes) { unusedBytesKept_ = bytes; }
    std::size_t unusedBytesKept() const { return unusedBytesKept_; }
    // Drops unused pictures, those unused longest first, until the unused ones left fit the budget.
    // The director calls it when a scene has replaced another. A picture counts as used when it was
    // held at a trim or looked up since. Pictures decoded ahead and not asked for yet count as unused,
    // and go last. Pixels brought back after a drop (Texture::dropPixels) are dropped again.
    void trimUnused();

    std::size_t textureCount() const { return textures_.size(); }
    // The keys of the textures cached, in name order.
    std::vector<std::string> cachedNames() const;
    std::size_t totalBytes() const;
    // Logs each cached name with its size and bytes, then the total.
    void dumpCachedTextureInfo() const;

    static constexpr std::size_t kMaxFileBytes = 64u << 20;
    static constexpr int kPlaceholderSide = 64;
    static constexpr long long kMostPlaceholderPixels = 2048LL * 2048LL;

private:
    // The texture, or nothing; then `headerSize` holds the size the file's header claims, if it has one.
    Texture* decode(const std::string& file, std::optional<Size>& headerSize) const;
    // The texture of a decode's result; nothing, and the warning, when it failed.
    static Texture* textureOf(const std::string& file, DecodedPicture& picture, std::optional<Size>& headerSize);
    Texture* addDecoded(const std::string& file, std::optional<Size>& headerSize);

    struct Entry {
        RefPtr<Texture> texture;
        std::uint64_t lastUsed = 0;  // the use clock when it was last held or looked up
    };

    std::map<std::string, Entry> textures_;
    std::uint64_t useClock_ = 0;
    std::size_t unusedBytesKept_ = static_cast<std::size_t>(-1);
    int decodeThreads_ = defaultDecodeThreads();
    std::unique_ptr<PictureDecoder> ahead_;  // made with the first decodeAhead
};

} // namespace platform
