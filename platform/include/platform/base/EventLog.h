#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// The event log of the command line: one JSON object a line with "t", "frame" and "type" plus the
// event's own fields. Services (audio, host, settings store, director...) call emit(); the director
// keeps the clock current. Events are streamed to the log file when one is given, and kept in
// memory only while someone asks for them (tests), so that a long run keeps nothing nobody reads.
class EventLog {
public:
    static EventLog& shared();

    void emit(const std::string& type, nlohmann::json fields = nlohmann::json::object());
    void setClock(double seconds, std::uint64_t frame);
    double seconds() const { return seconds_; }
    std::uint64_t frame() const { return frame_; }

    // Streams every later event to `out` (nullptr stops streaming). Not owned.
    void setStream(std::ostream* out);
    // Keeps every later event in memory for events(); off by default. Turning it off forgets what
    // was kept.
    void setKeeping(bool keeping);
    bool isKeeping() const { return keeping_; }
    const std::vector<nlohmann::json>& events() const { return events_; }
    std::vector<nlohmann::json> eventsOfType(const std::string& type) const;
    void clear();

private:
    std::vector<nlohmann::json> events_;
    std::ostream* stream_ = nullptr;
    bool keeping_ = false;
    double seconds_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace platform
