/*
 * Passes each request to the one shared texture cache and keeps no state of its own, so the effect
 * reaches every user of that cache.
 */
#include "TiqMemoryManagement.h"

#include "platform/assets/TextureCache.h"

void TiqMemoryManagement::releaseAllImageCatch() { platform::TextureCache::shared().removeAllTextures(); }

void TiqMemoryManagement::releaseUnusedImageCatch() {
    platform::TextureCache::shared().removeUnusedTextures();
}

void TiqMemoryManagement::releaseImageCatchForName(const std::string& file) {
    platform::TextureCache::shared().removeTextureForKey(file);
}

void TiqMemoryManagement::fetchImageCatchMemory() {
    platform::TextureCache::shared().dumpCachedTextureInfo();
}
