#include "platform/storage/SettingsStore.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "SettingsFile.h"
#include "platform/base/EventLog.h"
#include "platform/base/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// The whole file, or a reason why it cannot be read.
bool readWhole(const std::string& path, std::string& contents, std::string& fault) {
    std::error_code error;
    auto size = fs::file_size(path, error);
    if (error) {
        fault = "cannot read it (" + error.message() + ")";
        return false;
    }
    if (size > SettingsStore::kMaxFileBytes) {
        fault = "larger than " + std::to_string(SettingsStore::kMaxFileBytes) + " bytes";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    contents.assign(static_cast<std::size_t>(size), '\0');
    if (!in.read(contents.data(), static_cast<std::streamsize>(contents.size()))) {
        fault = "cannot read it";
        return false;
    }
    return true;
}

bool writeAll(int fd, const std::string& contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Temporary files are "settings.json.tmp-<pid>-<n>": unique to one flush of one program, so that
// two programs sharing the folder never write into the same file, and a file whose program has died
// can be told from one being written.
constexpr const char* kTemporaryInfix = ".tmp-";

int createTemporary(const std::string& path, std::string& temporary) {
    static std::atomic<std::uint64_t> flushes{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + kTemporaryInfix + std::to_string(::getpid()) + "-" + std::to_string(++flushes);
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // A name taken (left by a program that had this pid before) is skipped, never reused.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The pid in a temporary's name, or 0 when the name is not one of ours.
pid_t writerOfTemporary(const std::string& name) {
    const std::string prefix = std::string(SettingsStore::kFileName) + kTemporaryInfix;
    if (name.rfind(prefix, 0) != 0) return 0;
    const char* digits = name.c_str() + prefix.size();
    char* end = nullptr;
    errno = 0;
    long pid = std::strtol(digits, &end, 10);
    if (errno != 0 || end == digits || *end != '-' || pid <= 0 || pid > INT_MAX) return 0;
    return static_cast<pid_t>(pid);
}

// Temporaries of programs killed during a flush; the ones of living programs are being written.
void removeDeadTemporaries(const std::string& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        pid_t writer = writerOfTemporary(it->path().filename().string());
        if (writer != 0 && ::kill(writer, 0) != 0 && errno == ESRCH) fs::remove(it->path(), error);
    }
}

bool syncFolder(const std::string& folder, std::string& fault) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        fault = systemError("cannot open the folder " + folder);
        return false;
    }
    // Some file systems cannot sync a folder (EINVAL): the rename is done, nothing more to do there.
    bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    if (!synced) fault = systemError("cannot sync the folder " + folder);
    ::close(fd);
    return synced;
}

} // namespace

SettingsStore& SettingsStore::shared() {
    static SettingsStore store;
    return store;
}

std::string SettingsStore::filePath() const {
    return folder_.empty() ? std::string() : (fs::path(folder_) / kFileName).string();
}

bool SettingsStore::open(const std::string& folder) {
    // Copied before reset(): the caller may pass this store's own folder(), which reset() clears.
    std::string opened = folder;
    reset();
    folder_ = std::move(opened);
    const std::string path = filePath();
    std::error_code error;
    // A folder that does not exist (or cannot exist, below a file) simply has no settings yet.
    removeDeadTemporaries(folder_);
    if (!fs::exists(fs::symlink_status(path, error))) return true;
    return load(path);
}

bool SettingsStore::load(const std::string& path) {
    std::string contents, fault;
    if (!readWhole(path, contents, fault)) {
        setAside(path, fault);
        return false;
    }
    auto values = SettingsFile::read(contents, fault);
    if (!values) {
        setAside(path, fault);
        return false;
    }
    values_ = std::move(*values);
    return true;
}

void SettingsStore::setAside(const std::string& path, const std::string& reason) {
    std::string target;
    std::error_code error;
    for (int n = 1; n <= kMostSetAside && target.empty(); ++n) {
        const std::string candidate = path + ".corrupt-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(candidate, error))) target = candidate;
    }
    // A rename onto a name in use would replace an earlier file set aside.
    if (target.empty()) error = std::make_error_code(std::errc::file_exists);
    else fs::rename(path, target, error);
    if (error) {
        // Never written over: a flush keeps it and saves nothing until the file is moved away.
        unusableFileKept_ = true;
        Log::warning("Settings file " + path + " is unusable (" + reason + ") and cannot be moved aside (" +
                     (target.empty() ? std::string(kFileName) + ".corrupt-1 to -" + std::to_string(kMostSetAside) + " are taken"
                                     : error.message()) +
                     "); starting from defaults, and nothing is saved over it");
    } else {
        Log::warning("Settings file " + path + " is unusable (" + reason + "); moved aside to " + target +
                     "; starting from defaults");
    }
}

bool SettingsStore::boolForKey(const std::string& key, bool defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    return std::visit([](auto v) { return v != 0; }, found->second);
}

bool SettingsStore::holdsInt(const std::string& key) const {
    auto found = values_.find(key);
    return found != values_.end() && std::holds_alternative<int>(found->second);
}

int SettingsStore::intForKey(const std::string& key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    return std::visit([](auto v) -> int {
        if constexpr (std::is_same_v<decltype(v), float>) {
            // Truncation towards zero, held inside the range of int.
            if (v >= 2147483647.0f) return INT_MAX;
            if (v <= -2147483648.0f) return INT_MIN;
        }
        return static_cast<int>(v);
    }, found->second);
}

float SettingsStore::floatForKey(const std::string& key, float defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    return std::visit([](auto v) { return static_cast<float>(v); }, found->second);
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) { set(key, value); }

void SettingsStore::setIntForKey(const std::string& key, int value) { set(key, value); }

void SettingsStore::setFloatForKey(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::warning("Settings store: refusing a non-finite value for \"" + key + "\"");
        return;
    }
    set(key, value);
}

void SettingsStore::set(const std::string& key, Value value) {
    values_[key] = value;
    unsaved_ = true;
    EventLog::shared().emit("store", {{"key", key}, {"value", SettingsFile::toJson(value)}});
}

bool SettingsStore::flush() {
    EventLog::shared().emit("flush");
    if (folder_.empty()) {
        reportWriteFault("no writable folder is open");
        return false;
    }
    if (unusableFileKept_) {
        reportWriteFault("the unusable " + filePath() + " could not be moved aside and is not written over");
        return false;
    }
    // Never larger than open() reads back: a file it would set aside loses everything.
    const std::string contents = SettingsFile::write(values_);
    std::string fault;
    if (contents.size() > kMaxFileBytes) {
        reportWriteFault("they would take " + std::to_string(contents.size()) + " bytes, more than the " +
                         std::to_string(kMaxFileBytes) + " the store reads back; the last saved file is kept");
        return false;
    }
    // A folder removed while the program runs (or never made) is made again where it can be.
    std::error_code error;
    fs::create_directories(folder_, error);
    if (!writeAtomically(contents, fault)) {
        reportWriteFault(fault);
        return false;
    }
    if (failedFlushes_ > 0)
        Log::info("Settings store: saved " + filePath() + " again after " + std::to_string(failedFlushes_) +
                  " failed flushes");
    failedFlushes_ = 0;
    unsaved_ = false;
    return true;
}

bool SettingsStore::writeAtomically(const std::string& contents, std::string& fault) const {
    const std::string path = filePath();
    std::string temporary;
    int fd = createTemporary(path, temporary);
    if (fd < 0) {
        fault = systemError("cannot create " + temporary);
        return false;
    }
    bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    if (!written) fault = systemError("cannot write " + temporary);
    if (::close(fd) != 0 && written) {
        fault = systemError("cannot write " + temporary);
        written = false;
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        fault = systemError("cannot rename " + temporary + " to " + path);
        written = false;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new contents are in place and readable; only their survival of a power cut is uncertain.
    std::string syncFault;
    if (!syncFolder(folder_, syncFault))
        Log::warnOnce("settings-folder-sync:" + folder_, "Settings store: saved " + path + ", but the folder cannot be synced (" +
                                                             syncFault + "); a power cut may bring back the previous settings");
    return true;
}

// The first failure, then the 2nd, 4th, 8th...: every failed flush is counted in the log, and a
// game that flushes on every score still logs a handful of lines.
void SettingsStore::reportWriteFault(const std::string& fault) {
    ++failedFlushes_;
    if ((failedFlushes_ & (failedFlushes_ - 1)) != 0) return;
    if (failedFlushes_ == 1)
        Log::warning("Settings store: cannot save the settings (" + fault + "); they are kept in memory only");
    else
        Log::warning("Settings store: " + std::to_string(failedFlushes_) + " flushes in a row have failed (" + fault +
                     "); the settings are kept in memory only");
}

void SettingsStore::reset() {
    values_.clear();
    folder_.clear();
    failedFlushes_ = 0;
    unsaved_ = false;
    unusableFileKept_ = false;
}

} // namespace platform
