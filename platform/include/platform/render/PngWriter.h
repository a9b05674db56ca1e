#pragma once

#include <string>

struct SDL_Surface;

namespace platform {

// Writes pictures as PNG for screenshots and saved snapshots. A picture of the frame must cost about
// one frame's drawing, not the ten a default libpng write costs, so rows go unfiltered through zlib's
// fastest level with its run-length strategy: flat areas and repeated colours, which make up most
// of the games' frames, still shrink well.
class PngWriter {
public:
    // Writes the surface (any pixel format; converted to 8-bit RGBA) as PNG, replacing the file only
    // once the new one is complete. False, with a logged error naming the path, when it cannot; then
    // an older file stays as it was and no partial file is left.
    static bool write(SDL_Surface* surface, const std::string& path);
};

} // namespace platform
