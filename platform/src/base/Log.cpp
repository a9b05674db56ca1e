/*
 * Passes messages at or above a minimum level to a replaceable sink, or to standard error if none
 * is set. All the level methods and warnOnce end in write, and one mutex guards the shared
 * settings.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace platform {

namespace {
struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    std::set<std::string> onceKeys;
};

// Built on first use, so static initialisers in other files can log already.
LogState& state() {
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
} // namespace

void Log::debug(const std::string& message) { write(LogLevel::Debug, message); }
void Log::info(const std::string& message) { write(LogLevel::Info, message); }
void Log::warning(const std::string& message) { write(LogLevel::Warning, message); }
void Log::error(const std::string& message) { write(LogLevel::Error, message); }

void Log::warnOnce(const std::string& key, const std::string& message) {
    {
        // The lock must end before write, which takes the same non-recursive mutex.
        std::lock_guard lock(state().mutex);
        // The key is used up even if the minimum level then drops the message.
        if (!state().onceKeys.insert(key).second) return;
    }
    write(LogLevel::Warning, message);
}

void Log::write(LogLevel level, const std::string& message) {
    Sink sink;
    {
        std::lock_guard lock(state().mutex);
        if (level < state().minimum) return;
        // The sink is copied and called outside the lock, so it may itself log or change the sink.
        sink = state().sink;
    }
    if (sink) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "tamboree %s: %s\n", levelName(level), message.c_str());
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    // After the swap the parameter holds the previous sink, which the caller can put back later.
    std::swap(state().sink, sink);
    return sink;
}

void Log::setMinimumLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().minimum = level;
}

void Log::resetOnceKeys() {
    std::lock_guard lock(state().mutex);
    state().onceKeys.clear();
}

} // namespace platform
