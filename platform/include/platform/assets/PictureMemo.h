#pragma once

#include <cstddef>
#include <string>

struct SDL_Surface;

namespace platform {

// Keeps, for the whole process, the pixels of the picture files it decoded, each under its path
// with the file's bytes: decoding a file whose bytes are the same again copies the kept pixels
// instead. Off unless turned on. A program decodes a picture once a launch and lets it go, so it has
// no use for it; a test program that launches the app hundreds of times over the same pictures
// spends most of its time decoding them again. A file whose bytes changed is decoded anew, and
// failed decodes are not kept, so what a decode gives never depends on the memo.
// Safe to use from several threads (the decoder's workers).
class PictureMemo {
public:
    static void setEnabled(bool enabled);  // turning it off also lets the kept pixels go
    static bool enabled();

    // A copy of the pixels kept for the path when they were decoded from the same bytes (the caller
    // owns it), else null.
    static SDL_Surface* copyOf(const std::string& path, const std::string& fileBytes);
    // Keeps a copy of the surface, decoded from the file's bytes (nothing when turned off).
    static void keep(const std::string& path, const std::string& fileBytes, const SDL_Surface& surface);

    // How many decodes were answered from kept pixels since the memo was turned on.
    static std::size_t reuses();
};

} // namespace platform
