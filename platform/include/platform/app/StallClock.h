#pragma once

namespace platform {

// The time a thread's frame takes as it would on a machine of its own: wall time less the time the
// thread stood ready in the kernel's run queue waiting for a processor (Linux's schedstat). A frame
// that loops or blocks still counts in full; one that only waited for a busy machine does not, so a
// loaded build machine does not pass for a stalled program. Where the kernel keeps no such figure,
// the wait reads as zero and the clock is plain wall time.
class StallClock {
public:
    // For the calling thread.
    StallClock();
    ~StallClock();
    StallClock(const StallClock&) = delete;
    StallClock& operator=(const StallClock&) = delete;

    static double wallSeconds();
    // Seconds the thread has waited in the run queue so far; safe from any thread.
    double waitedSeconds() const;
    // Wall seconds less the wait: what a stall is measured in.
    double now() const { return wallSeconds() - waitedSeconds(); }

private:
    int schedstat_ = -1;
};

} // namespace platform
