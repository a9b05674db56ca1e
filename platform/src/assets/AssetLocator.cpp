/*
 * Turns asset names into paths of existing files and reads them within a size limit. A relative
 * name is tried against each search path in order and the first regular file wins; an absolute one
 * must lie inside a search path or the writable folder. Refused names are logged once each and,
 * like files not found, give an empty path, which readFile turns into no value.
 */
#include "platform/assets/AssetLocator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/base/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool isRegularFile(const fs::path& path) {
    // With an error code the test does not throw: a path that cannot be examined counts as no
    // file.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Component-wise prefix test on lexically normalised absolute paths.
bool isWithin(const fs::path& candidate, const fs::path& folder) {
    std::error_code error;
    fs::path root = fs::absolute(folder, error).lexically_normal();
    if (error) return false;
    fs::path normal = candidate.lexically_normal();
    auto rootEnd = root.end();
    // A trailing separator leaves an empty last component: ignore it.
    if (!root.empty() && !root.has_filename()) --rootEnd;
    // The folder contains the candidate when all its components are matched: "/a/img" holds
    // "/a/img/x.png" but not "/a/img2/x.png", where "img" and "img2" differ.
    auto [rootIt, candidateIt] = std::mismatch(root.begin(), rootEnd, normal.begin(), normal.end());
    return rootIt == rootEnd;
}

void warnRefused(const std::string& name, const char* reason) {
    Log::warnOnce("asset-name:" + name, "Refusing asset name \"" + name + "\": " + reason);
}

} // namespace

AssetLocator& AssetLocator::shared() {
    static AssetLocator locator;
    return locator;
}

void AssetLocator::setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }

void AssetLocator::addSearchPath(std::string path) { searchPaths_.push_back(std::move(path)); }

void AssetLocator::setWritablePath(std::string dir) { writablePath_ = std::move(dir); }

void AssetLocator::reset() {
    searchPaths_.clear();
    writablePath_.clear();
}

bool AssetLocator::isSafeRelativeName(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    fs::path path(name);
    // On Windows "C:x" has a root name and "\x" a root directory though neither is absolute, hence
    // the three tests.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Whole components are compared, so "a..b" passes while "a/../b" does not.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

bool AssetLocator::isInsideKnownFolder(const std::string& absolutePath) const {
    fs::path candidate(absolutePath);
    for (const auto& folder : searchPaths_)
        if (!folder.empty() && isWithin(candidate, folder)) return true;
    return !writablePath_.empty() && isWithin(candidate, writablePath_);
}

std::string AssetLocator::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    if (name.find('\0') != std::string::npos) {
        warnRefused(name, "it holds a NUL character");
        return "";
    }
    fs::path path(name);
    for (const auto& part : path) {
        if (part == "..") {
            warnRefused(name, "it climbs out of the asset folder with \"..\"");
            return "";
        }
    }
    if (path.is_absolute()) {
        if (!isInsideKnownFolder(name)) {
            warnRefused(name, "absolute paths outside the asset and writable folders are not allowed");
            return "";
        }
        return isRegularFile(path) ? name : "";
    }
    for (const auto& folder : searchPaths_) {
        // An empty search path leaves the name as it is, relative to the working directory.
        fs::path candidate = folder.empty() ? path : fs::path(folder) / path;
        if (isRegularFile(candidate)) return candidate.string();
    }
    return "";
}

bool AssetLocator::fileExists(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::optional<std::string> AssetLocator::readFile(const std::string& name, std::size_t maxBytes) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    return readPath(path, maxBytes);
}

// Applies no folder rules: the path is used as given. The size is checked before the buffer is
// allocated, so an oversized file costs no memory.
std::optional<std::string> AssetLocator::readPath(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    auto size = fs::file_size(path, error);
    if (error || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The file may have shrunk since file_size: keep what was read.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // A short read sets the stream's eof and fail bits but not bad, so a shrunken file still
    // returns its bytes.
    if (in.bad()) return std::nullopt;
    return bytes;
}

} // namespace platform
