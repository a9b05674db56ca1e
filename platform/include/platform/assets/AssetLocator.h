#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Finds asset files by name. Names are plain relative names such as "Main_other button.ogg" or
// "sheets/Title_pack.plist" (spaces allowed), looked up in each search path in order.
//
// Names often come from outside the program (a sheet's texture name, a script line), so a name may
// never leave the asset folders: a name with a ".." component is refused, and an absolute name is
// accepted only when it lies inside one of the search paths or the writable folder. A refused name
// logs one warning and is treated as not found.
class AssetLocator {
public:
    static AssetLocator& shared();

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(std::string path);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // The folder the program may write to (settings file, saved pictures).
    void setWritablePath(std::string dir);
    const std::string& writablePath() const { return writablePath_; }

    // Full path of the first search path holding the file, or "" when it is not found or refused.
    std::string fullPathForFilename(const std::string& name) const;
    bool fileExists(const std::string& name) const;
    // The whole file, or nothing when it is missing, refused, unreadable or larger than maxBytes.
    std::optional<std::string> readFile(const std::string& name,
                                        std::size_t maxBytes = kDefaultMaxReadBytes) const;
    // The whole file at a path already found (it reads no search path, so any thread may call it).
    static std::optional<std::string> readPath(const std::string& path, std::size_t maxBytes = kDefaultMaxReadBytes);

    // True for a relative name without "..", empty or NUL components (no policy on absolute paths).
    static bool isSafeRelativeName(const std::string& name);

    // Forgets search paths and writable folder (tests).
    void reset();

    static constexpr std::size_t kDefaultMaxReadBytes = 64u << 20;

private:
    bool isInsideKnownFolder(const std::string& absolutePath) const;

    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

} // namespace platform
