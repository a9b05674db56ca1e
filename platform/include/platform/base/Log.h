#pragma once

#include <functional>
#include <string>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

// The program's one log. Lines go to standard error unless a sink is installed (tests capture them).
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void debug(const std::string& message);
    static void info(const std::string& message);
    static void warning(const std::string& message);
    static void error(const std::string& message);
    // Logs a warning only the first time this key is seen (one warning per missing file name).
    static void warnOnce(const std::string& key, const std::string& message);
    static void write(LogLevel level, const std::string& message);

    // Installs a sink and returns the previous one; an empty sink restores standard error.
    static Sink setSink(Sink sink);
    static void setMinimumLevel(LogLevel level);
    // Forgets which warnOnce keys were seen (between tests).
    static void resetOnceKeys();
};

} // namespace platform
