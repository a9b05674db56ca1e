#pragma once

#include <map>
#include <string>
#include <variant>

namespace platform {

// The persistent key/value settings of the app: booleans, integers and floats by key, kept in one
// JSON file "settings.json" in the writable folder.
//
// Values keep the type they were written with; reading another type converts (a float read as an
// int truncates towards zero, a number read as a bool is true when non-zero). A key never written
// reads as the given default (0, 0.0 or false).
//
// flush() replaces the file atomically (a temporary file of a name no other flush uses, created
// exclusively; fsync, rename, fsync of the folder), so a crash or kill at any moment, or another
// program flushing into the same folder, leaves the previous or the new contents, never a mix.
// Temporary files of programs that died during a flush are removed by open(). The file is compact
// JSON and never larger than kMaxFileBytes, the most open() reads back: a flush that would write
// more keeps the last saved file and fails. A corrupt or unreadable file found by open() (including
// a value out of its type's range) is moved aside as "settings.json.corrupt-<n>" and the store starts
// from defaults; where no name is free or the rename fails, the file stays and no flush writes over it.
// When the folder cannot be written the values stay in memory and flush() returns false, with a
// warning at the 1st, 2nd, 4th, 8th... failure in a row, each with the count. A missing folder is
// made again by the next flush. A flush whose rename succeeded but whose folder cannot be synced has
// saved the settings: it succeeds, with one warning.
//
// Every set emits a "store" event (key, value) and every flush a "flush" event.
class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.json";
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    // Files set aside are numbered 1 to this; past it, the unusable file stays where it is.
    static constexpr int kMostSetAside = 1000;

    static SettingsStore& shared();

    SettingsStore() = default;

    // Forgets what is in memory and loads folder/settings.json. False when the file was there but
    // corrupt or unreadable (it is set aside and the store starts empty); true otherwise.
    bool open(const std::string& folder);
    const std::string& folder() const { return folder_; }
    std::string filePath() const;

    bool boolForKey(const std::string& key, bool defaultValue = false) const;
    int intForKey(const std::string& key, int defaultValue = 0) const;
    float floatForKey(const std::string& key, float defaultValue = 0) const;
    bool hasKey(const std::string& key) const { return values_.contains(key); }
    // True when the key holds a value written as an integer (not a bool or a float).
    bool holdsInt(const std::string& key) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntForKey(const std::string& key, int value);
    // A value that is not finite cannot be stored in the file: it is refused with a warning.
    void setFloatForKey(const std::string& key, float value);

    // Writes every value to the file; false when it could not be written (the last saved file stays).
    bool flush();
    // True when a value was set after the last flush that succeeded (or after open()).
    bool hasUnsavedChanges() const { return unsaved_; }

    // Forgets every value and the folder (tests).
    void reset();

private:
    using Value = std::variant<bool, int, float>;

    void set(const std::string& key, Value value);
    bool load(const std::string& path);
    void setAside(const std::string& path, const std::string& reason);
    bool writeAtomically(const std::string& contents, std::string& fault) const;
    void reportWriteFault(const std::string& fault);

    std::map<std::string, Value> values_;
    std::string folder_;
    unsigned long long failedFlushes_ = 0;  // in a row, since the last flush that succeeded
    bool unsaved_ = false;
    bool unusableFileKept_ = false;  // the file open() refused could not be moved aside
};

} // namespace platform
