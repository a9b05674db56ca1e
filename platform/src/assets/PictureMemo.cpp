/*
 * Keeps a copy of each decoded surface with the file bytes it came from, so that decoding the same
 * content at the same path again can be answered with a duplicate. Nothing is kept until it is
 * enabled. One mutex guards the whole state, as PictureDecoder's workers call copyOf and keep from
 * their own threads.
 */
#include "platform/assets/PictureMemo.h"

#include <map>
#include <memory>
#include <mutex>

#include <SDL.h>

namespace platform {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct Kept {
    std::string fileBytes;
    SurfacePtr surface;
};

struct Memo {
    std::mutex mutex;
    bool enabled = false;
    std::map<std::string, Kept> byPath;
    std::size_t reuses = 0;
};

// Never destroyed: a worker thread may still ask while the process's statics are torn down.
Memo& memo() {
    static Memo* shared = new Memo;
    return *shared;
}

} // namespace

void PictureMemo::setEnabled(bool enabled) {
    Memo& m = memo();
    std::lock_guard lock(m.mutex);
    // Setting the same value again keeps the entries and the count; a real change clears both.
    if (m.enabled == enabled) return;
    m.enabled = enabled;
    m.byPath.clear();
    m.reuses = 0;
}

bool PictureMemo::enabled() {
    Memo& m = memo();
    std::lock_guard lock(m.mutex);
    return m.enabled;
}

SDL_Surface* PictureMemo::copyOf(const std::string& path, const std::string& fileBytes) {
    Memo& m = memo();
    std::lock_guard lock(m.mutex);
    if (!m.enabled) return nullptr;
    auto found = m.byPath.find(path);
    // The full contents are compared, so a file rewritten at the same path misses.
    if (found == m.byPath.end() || found->second.fileBytes != fileBytes) return nullptr;
    // Duplicated under the lock, as keep could otherwise replace and free the source meanwhile.
    // The caller owns the copy.
    SDL_Surface* copy = SDL_DuplicateSurface(found->second.surface.get());
    if (copy) ++m.reuses;
    return copy;
}

void PictureMemo::keep(const std::string& path, const std::string& fileBytes, const SDL_Surface& surface) {
    Memo& m = memo();
    {
        std::lock_guard lock(m.mutex);
        if (!m.enabled) return;
    }
    // Copied outside the lock; SDL_DuplicateSurface only reads the surface it is given.
    SurfacePtr copy(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&surface)));
    if (!copy) return;
    std::lock_guard lock(m.mutex);
    // Tested again because setEnabled may have switched the memo off and cleared it during the
    // copy.
    if (!m.enabled) return;
    m.byPath[path] = Kept{fileBytes, std::move(copy)};
}

std::size_t PictureMemo::reuses() {
    Memo& m = memo();
    std::lock_guard lock(m.mutex);
    return m.reuses;
}

} // namespace platform
