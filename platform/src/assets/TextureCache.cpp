/*
 * Keeps loaded textures by name, so that a picture is decoded once and shared while its entry
 * lasts. A request first looks in textures_, then takes a picture the background decoder in ahead_
 * has for that name, and failing both decodes the file on the spot; textureOf turns either result
 * into a texture. The cache holds one reference to each texture, so a count of 1 means nobody else
 * uses it, and removeUnusedTextures and trimUnused go by that. useClock_ advances with each
 * trimUnused, and the entries' stamps of it decide which unused textures go first.
 */
#include "platform/assets/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <thread>
#include <vector>

#include "PictureDecoder.h"
#include "platform/assets/AssetLocator.h"
#include "platform/base/Log.h"

namespace platform {

namespace {

// The key holds the file but not the reason, so different failures of one file share a single
// warning.
void warnPicture(const std::string& file, const std::string& reason) {
    Log::warnOnce("picture:" + file, "Picture \"" + file + "\" not loaded: " + reason);
}

constexpr std::string_view kPlaceholderPrefix = "<placeholder ";

// Builds the name a placeholder is cached under: 64 by 32 gives "<placeholder 64x32>".
// isPlaceholder recognises it by its prefix.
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
            // A picture at most 4 pixels wide or high is all frame, since the 2-pixel borders
            // meet.
            const bool frame = x < kFrame || y < kFrame || x >= width - kFrame || y >= height - kFrame;
            // Squares alternate by the parity of their column plus row: x 9, y 3 gives 1 + 0, odd,
            // so white; x 5, y 3 gives 0, so magenta.
            const bool magenta = ((x / kSquare) + (y / kSquare)) % 2 == 0;
            const std::uint8_t light = frame ? 0x20 : 0xFF;
            // Widened before multiplying, so that the offset is not computed in int.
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

// The workers stop here, at exit, before the pictures they were decoding are freed.
TextureCache::~TextureCache() = default;

// hardware_concurrency may answer 0 when the count is unknown; the clamp turns that into one
// thread. Eight cores give 4, two give 1.
int TextureCache::defaultDecodeThreads() {
    // One core stays for the frames; a phone has four to eight.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 4);
}

// Dropping the decoder also drops the pictures it holds; the next decodeAhead makes a new one with
// the new count. With 0 nothing is decoded ahead and addImage does the work itself.
void TextureCache::setDecodeThreads(int threads) {
    threads = std::clamp(threads, 0, kMostDecodeThreads);
    if (threads == decodeThreads_) return;
    ahead_.reset();
    decodeThreads_ = threads;
}

// Queues files for the background decoder and skips those already cached or pending. A file that
// is not found is passed over without a warning here; decode gives it when the picture is really
// asked for.
void TextureCache::decodeAhead(const std::vector<std::string>& files) {
    if (decodeThreads_ == 0) return;
    AssetLocator& locator = AssetLocator::shared();
    for (const std::string& file : files) {
        // Refused names warn when asked for, as they do without decoding ahead.
        if (textures_.count(file) || !AssetLocator::isSafeRelativeName(file)) continue;
        if (ahead_ && ahead_->isPending(file)) continue;
        const std::string path = locator.fullPathForFilename(file);
        if (path.empty()) continue;
        // Created at the first file that needs it, so no decoder exists until there is work.
        if (!ahead_) ahead_ = std::make_unique<PictureDecoder>(decodeThreads_, kMaxFileBytes, Texture::kMaxSide);
        ahead_->submit(file, path);
    }
}

bool TextureCache::isDecodingAhead(const std::string& file) const { return ahead_ && ahead_->isPending(file); }

std::size_t TextureCache::decodesAheadPending() const { return ahead_ ? ahead_->pendingCount() : 0; }

void TextureCache::waitForDecodesAhead() {
    if (ahead_) ahead_->waitUntilIdle();
}

// Turns finished pictures into textures up to a budget of mostBytes, so that a caller can spread
// the work over several calls.
std::vector<Texture*> TextureCache::adoptDecodedAhead(std::size_t mostBytes) {
    std::vector<Texture*> adopted;
    if (!ahead_ || ahead_->pendingCount() == 0) return adopted;
    std::size_t bytes = 0;
    for (const auto& [file, size] : ahead_->finishedPictures()) {
        // The first texture is adopted whatever its size, or a picture larger than the budget
        // would wait for ever. With a budget of 10 and pictures of 12 and 3, this call adopts the
        // 12 and leaves the 3 for the next.
        if (!adopted.empty() && bytes + size > mostBytes) break;
        std::optional<DecodedPicture> picture = ahead_->take(file);
        // A texture put under the name meanwhile stays.
        if (!picture || textures_.count(file)) continue;
        std::optional<Size> headerSize;
        Texture* texture = textureOf(file, *picture, headerSize);
        if (!texture) continue;
        textures_[file] = {texture, useClock_};
        adopted.push_back(texture);
        bytes += size;
    }
    return adopted;
}

Texture* TextureCache::addImage(const std::string& file) {
    std::optional<Size> headerSize;
    return addDecoded(file, headerSize);
}

// Finds or loads a texture under its file name. A failure is not cached, so the next request tries
// the file again; headerSize is filled if the picture's header gave a size, even when the rest
// could not be decoded.
Texture* TextureCache::addDecoded(const std::string& file, std::optional<Size>& headerSize) {
    if (auto found = textures_.find(file); found != textures_.end()) {
        // Renews the stamp, so that trimUnused treats the texture as recently used.
        found->second.lastUsed = useClock_;
        return found->second.texture.get();
    }
    Texture* texture = nullptr;
    if (std::optional<DecodedPicture> ahead = ahead_ ? ahead_->take(file) : std::nullopt)
        texture = textureOf(file, *ahead, headerSize);
    else
        texture = decode(file, headerSize);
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
        // A NaN fails both comparisons and becomes 1, like a side that is too small or too large.
        // 10.5 rounds to 11.
        return wanted >= 1 && wanted <= Texture::kMaxSide ? static_cast<int>(std::lround(wanted)) : 1;
    };
    int width = side(size.width);
    int height = side(size.height);
    // The product is taken in long long, as two permitted sides might overflow an int. Too large
    // an area gives up the wanted shape for the default square.
    if (static_cast<long long>(width) * height > kMostPlaceholderPixels) width = height = kPlaceholderSide;
    const std::string key = placeholderKey(width, height);
    // Missing pictures of the same size share one placeholder.
    if (Texture* cached = textureForKey(key)) return cached;
    std::vector<std::uint8_t> pixels = placeholderPixels(width, height);
    Texture* texture = Texture::createFromPixels(width, height, pixels.data(), key);
    addTexture(texture, key);
    return texture;
}

// Goes by the name given at creation, not by the pixels; null gives false.
bool TextureCache::isPlaceholder(const Texture* texture) {
    return texture && texture->name().starts_with(kPlaceholderPrefix);
}

Texture* TextureCache::decode(const std::string& file, std::optional<Size>& headerSize) const {
    const std::string path = AssetLocator::shared().fullPathForFilename(file);
    if (path.empty()) {
        warnPicture(file, "file not found");
        return nullptr;
    }
    DecodedPicture picture = PictureDecoder::decode(path, kMaxFileBytes, Texture::kMaxSide);
    return textureOf(file, picture, headerSize);
}

// Uploads a decoded picture, or warns and returns null. The header size is passed on before the
// surface is checked, because addImageOrPlaceholder needs it for failed pictures too.
Texture* TextureCache::textureOf(const std::string& file, DecodedPicture& picture, std::optional<Size>& headerSize) {
    if (picture.headerSize)
        headerSize = Size(static_cast<float>(picture.headerSize->width), static_cast<float>(picture.headerSize->height));
    if (!picture.surface) {
        warnPicture(file, picture.failure);
        return nullptr;
    }
    // release() hands the surface over, so the picture cannot be used for a second texture.
    Texture* texture = Texture::createFromSurface(picture.surface.release(), file);
    if (!texture) warnPicture(file, "cannot convert to RGBA");
    else
        texture->setPixelSource([path = picture.path] {
            return PictureDecoder::decode(path, kMaxFileBytes, Texture::kMaxSide).surface.release();
        });
    return texture;
}

// Replaces an entry already under the key, which lets go of the cache's reference to the old
// texture. Null is ignored, so a failed creation leaves no entry.
void TextureCache::addTexture(Texture* texture, const std::string& key) {
    if (texture) textures_[key] = {texture, useClock_};
}

// Does not count as a use: the entry's stamp stays as it was.
Texture* TextureCache::textureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.texture.get();
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    if (ahead_) ahead_->discardAll();
}

// Drops every texture only the cache holds, whatever the memory budget, along with the pictures
// decoded ahead; trimUnused is the milder way.
void TextureCache::removeUnusedTextures() {
    if (ahead_) ahead_->discardAll();
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.texture->referenceCount() == 1) it = textures_.erase(it);
        else ++it;
    }
}

// Frees unused textures, longest unused first, until the rest fits unusedBytesKept_. Finished
// pictures decoded ahead count towards the same sum. With 100 kept, unused textures of 60 and 50
// and 20 decoded ahead make 130: dropping the older 60 leaves 70, and the others stay.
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
    std::vector<std::pair<std::string, std::size_t>> ahead;
    if (ahead_) ahead = ahead_->finishedPictures();
    for (const auto& [file, bytes] : ahead) unusedBytes += bytes;
    for (auto it : unused) {
        if (unusedBytes <= unusedBytesKept_) break;
        unusedBytes -= it->second.texture->memoryBytes();
        // Erasing from a std::map leaves the other iterators in the list valid.
        textures_.erase(it);
    }
    // Those decoded for the scene coming go last: it is likely to ask for them soon.
    for (const auto& [file, bytes] : ahead) {
        if (unusedBytes <= unusedBytesKept_) break;
        unusedBytes -= bytes;
        ahead_->discard(file);
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures_.erase(key);
    // A later addImage reads the file again, as it would without decoding ahead.
    if (ahead_) ahead_->discard(key);
}

// Searches by pointer, since one texture may have been added under several keys; all of them go.
void TextureCache::removeTexture(Texture* texture) {
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.texture.get() == texture; });
}

std::vector<std::string> TextureCache::cachedNames() const {
    std::vector<std::string> names;
    for (const auto& [key, entry] : textures_) names.push_back(key);
    return names;
}

// Counts the textures alone, without pictures waiting in the decoder.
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
    // One decimal, so 1536 bytes show as 1.5.
    std::snprintf(kib, sizeof kib, "%.1f", static_cast<double>(totalBytes()) / 1024.0);
    Log::info("TextureCache: " + std::to_string(textures_.size()) + " textures, " + std::to_string(totalBytes()) +
              " bytes (" + kib + " KiB)");
}

} // namespace platform
