#pragma once

#include <string>

// The picture cache, in the toolkit's words.
class TiqMemoryManagement {
public:
    // Drop every cached texture.
    static void releaseAllImageCatch();
    // Drop the cached textures no node uses.
    static void releaseUnusedImageCatch();
    // Drop the texture cached for that file.
    static void releaseImageCatchForName(const std::string& file);
    // Log the cached textures and their memory use.
    static void fetchImageCatchMemory();
};
