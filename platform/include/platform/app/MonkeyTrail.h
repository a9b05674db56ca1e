#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace platform {

// The monkey's last events, kept as ready text so that a crash handler can print them without
// allocating: the replay command, then the last lines, oldest first.
class MonkeyTrail {
public:
    static constexpr std::size_t kLines = 24;
    static constexpr std::size_t kLineBytes = 160;

    void setHeader(const std::string& header);
    // "#<index> <scene class>: <event line>", cut to the line length.
    void add(long index, const std::string& sceneClass, const std::string& line);
    // The header and the lines, as text (the watchdog and the stall message).
    std::string text() const;
    // Writes the same with write(2) only: safe in a signal handler.
    void writeTo(int fd) const;

    // Installs handlers of fatal signals (and the sanitizers' death callback) that print this
    // trail before the program dies; uninstalled with nullptr. One trail at a time.
    static void printOnCrash(const MonkeyTrail* trail);

private:
    std::array<char, 512> header_{};
    std::array<std::array<char, kLineBytes>, kLines> lines_{};
    std::size_t next_ = 0;
    std::size_t count_ = 0;
};

} // namespace platform
