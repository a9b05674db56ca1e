#include "platform/storage/SettingsStore.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/base/EventLog.h"
#include "platform/base/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

nlohmann::json toJson(const std::variant<bool, int, float>& value) {
    return std::visit([](auto v) -> nlohmann::json {
        if constexpr (std::is_same_v<decltype(v), float>) return static_cast<double>(v);
        else return v;
    }, value);
}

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
    if (!fs::exists(fs::symlink_status(path, error))) return true;
    return load(path);
}

bool SettingsStore::load(const std::string& path) {
    std::string contents, fault;
    if (!readWhole(path, contents, fault)) {
        setAside(path, fault);
        return false;
    }
    auto document = nlohmann::json::parse(contents, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        setAside(path, document.is_discarded() ? "not valid JSON" : "not a JSON object");
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) values_[key] = value.get<bool>();
        else if (value.is_number_integer() && value >= INT_MIN && value <= INT_MAX) values_[key] = value.get<int>();
        else if (value.is_number_float() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max())
            values_[key] = static_cast<float>(value.get<double>());
        else {
            values_.clear();
            setAside(path, "the value of \"" + key + "\" is not a bool, an int or a float");
            return false;
        }
    }
    return true;
}

void SettingsStore::setAside(const std::string& path, const std::string& reason) {
    std::string target;
    std::error_code error;
    for (int n = 1; n <= 1000; ++n) {
        target = path + ".corrupt-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(target, error))) break;
    }
    fs::rename(path, target, error);
    if (error)
        Log::warning("Settings file " + path + " is unusable (" + reason + ") and cannot be moved aside (" +
                     error.message() + "); starting from defaults");
    else
        Log::warning("Settings file " + path + " is unusable (" + reason + "); moved aside to " + target +
                     "; starting from defaults");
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
    EventLog::shared().emit("store", {{"key", key}, {"value", toJson(value)}});
}

bool SettingsStore::flush() {
    EventLog::shared().emit("flush");
    if (folder_.empty()) {
        reportWriteFault("no writable folder is open");
        return false;
    }
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) document[key] = toJson(value);
    std::string fault;
    if (!writeAtomically(document.dump(2) + "\n", fault)) {
        reportWriteFault(fault);
        return false;
    }
    writeFaultLogged_ = false;
    return true;
}

bool SettingsStore::writeAtomically(const std::string& contents, std::string& fault) const {
    const std::string path = filePath();
    const std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
    return syncFolder(folder_, fault);
}

void SettingsStore::reportWriteFault(const std::string& fault) {
    if (writeFaultLogged_) return;
    writeFaultLogged_ = true;
    Log::warning("Settings store: cannot save the settings (" + fault + "); they are kept in memory only");
}

void SettingsStore::reset() {
    values_.clear();
    folder_.clear();
    writeFaultLogged_ = false;
}

} // namespace platform
