#include "platform/app/StallClock.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace platform {

StallClock::StallClock() {
    // The task's own file, so that a watchdog thread reads the figure of this thread, not its own.
    const std::string path = "/proc/self/task/" + std::to_string(::syscall(SYS_gettid)) + "/schedstat";
    schedstat_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

StallClock::~StallClock() {
    if (schedstat_ >= 0) ::close(schedstat_);
}

double StallClock::wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The file holds "<ns on a processor> <ns waiting in the run queue> <time slices>".
double StallClock::waitedSeconds() const {
    if (schedstat_ < 0) return 0;
    char text[96];
    const ssize_t got = ::pread(schedstat_, text, sizeof text - 1, 0);
    if (got <= 0) return 0;
    text[got] = '\0';
    unsigned long long running = 0, waiting = 0;
    if (std::sscanf(text, "%llu %llu", &running, &waiting) != 2) return 0;
    return static_cast<double>(waiting) * 1e-9;
}

} // namespace platform
