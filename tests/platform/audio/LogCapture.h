/*
 * Replaces the platform log's sink with one that stores lines in memory, then puts the former sink
 * back on destruction. Lines are not passed on to the former sink meanwhile. Captures may nest as
 * long as they end in reverse order, which scoped objects do. Tests read the stored lines by level
 * or by a piece of their text.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Log.h"

// Captures the platform log while alive (and forgets the warnOnce keys on both ends).
class LogCapture {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };

    LogCapture() {
        platform::Log::resetOnceKeys();
        previous_ = platform::Log::setSink([this](platform::LogLevel level, const std::string& text) {
            lines_.push_back({level, text});
        });
    }
    ~LogCapture() {
        platform::Log::setSink(previous_);
        platform::Log::resetOnceKeys();
    }
    // The installed sink points at this very object, so a copy would not receive lines and would
    // restore the old sink too early.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> at(platform::LogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& line : lines_)
            if (line.level == level) texts.push_back(line.text);
        return texts;
    }
    std::vector<std::string> warnings() const { return at(platform::LogLevel::Warning); }
    // Lines of any level that contain `part`.
    std::size_t countContaining(const std::string& part) const {
        return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) {
            return line.text.find(part) != std::string::npos;
        }));
    }

private:
    platform::Log::Sink previous_;
    std::vector<Line> lines_;
};
