/*
 * Records events as JSON objects, written one per line to a stream, kept in memory for
 * eventsOfType, or both. Each is stamped with the time and frame last passed to setClock.
 */
#include "platform/base/EventLog.h"

#include <ostream>

namespace platform {

EventLog& EventLog::shared() {
    static EventLog log;
    return log;
}

void EventLog::emit(const std::string& type, nlohmann::json fields) {
    if (!stream_ && !keeping_) return;
    nlohmann::json line = {{"t", seconds_}, {"frame", frame_}, {"type", type}};
    // A field named "t", "frame" or "type" replaces the standard value.
    for (auto& [key, value] : fields.items()) line[key] = value;
    if (stream_) *stream_ << line.dump() << '\n' << std::flush;
    if (keeping_) events_.push_back(std::move(line));
}

void EventLog::setClock(double seconds, std::uint64_t frame) {
    seconds_ = seconds;
    frame_ = frame;
}

// The stream is not owned and must outlive its use here; null stops the writing.
void EventLog::setStream(std::ostream* out) { stream_ = out; }

void EventLog::setKeeping(bool keeping) {
    keeping_ = keeping;
    // Swapping with an empty vector also frees the memory, which clear() would keep.
    if (!keeping) std::vector<nlohmann::json>().swap(events_);
}

std::vector<nlohmann::json> EventLog::eventsOfType(const std::string& type) const {
    std::vector<nlohmann::json> matching;
    for (const auto& event : events_)
        if (event.value("type", "") == type) matching.push_back(event);
    return matching;
}

void EventLog::clear() { events_.clear(); }

} // namespace platform
