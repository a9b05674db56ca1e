#pragma once

// Small helpers shared by the asset and storage tests: a temporary folder removed at the end of the
// test, file writing, and a capture of the warnings logged while it lives.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/base/Log.h"

namespace platform::testsupport {

class TestFolder {
public:
    TestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tamboree-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TestFolder() {
        std::error_code error;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path_, error);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    std::string write(const std::string& name, const std::string& contents) const {
        std::string full = file(name);
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        std::ofstream(full, std::ios::binary) << contents;
        return full;
    }

private:
    std::string path_;
};

// Collects warnings (and errors) while alive; restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture() {
        Log::resetOnceKeys();
        previous_ = Log::setSink([this](LogLevel level, const std::string& message) {
            if (level >= LogLevel::Warning) warnings_.push_back(message);
            else infos_.push_back(message);
        });
    }
    ~LogCapture() { Log::setSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& warnings() const { return warnings_; }
    const std::vector<std::string>& infos() const { return infos_; }
    std::size_t warningsMentioning(const std::string& text) const {
        std::size_t count = 0;
        for (const auto& line : warnings_)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

private:
    Log::Sink previous_;
    std::vector<std::string> warnings_;
    std::vector<std::string> infos_;
};

} // namespace platform::testsupport
