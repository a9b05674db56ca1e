#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/app/Monkey.h"
#include "platform/app/MonkeyTrail.h"
#include "platform/app/StallClock.h"

namespace platform {

class Scene;

// Drives the running app with the monkey's stream of events and watches it.
//
// A stall fails the run: a frame that takes longer than the limit of wall time, waits for a busy
// processor not counted (a watchdog thread notices one that never returns), or a frame after which the director's simulated clock did not
// advance. The run then prints the seed, the command that replays it and its last events, and
// ends with kStalled. When the app ends itself (its close button) it is launched again and the
// stream goes on. At the end one summary line is printed:
//   monkey: seed 7, events 200000, frames 812345, launches 2, scenes 15 (SplashActivity 2, ...), stalls 0, exit 0
class MonkeyRun {
public:
    static constexpr int kStalled = 3;

    struct Hooks {
        std::function<void()> frame;     // runs one frame of 1/60 s
        std::function<void()> draw;      // draws the frame as it stands
        std::function<bool()> relaunch;  // launches the app again after it ended; false: it could not
    };
    struct Options {
        std::uint32_t seed = 0;
        long events = 0;
        double stallSeconds = 5;
        // Wall time in seconds, by default a StallClock of the thread that runs (waits for a busy
        // processor are not a stall); tests give their own clock and run without the watchdog.
        std::function<double()> wallClock;
        bool watchdog = true;
        // What to replay the run with, for the failure message ("tamboree --headless --monkey 1000 --seed 7").
        std::string replayCommand;
    };

    MonkeyRun(Options options, Hooks hooks);
    ~MonkeyRun();
    MonkeyRun(const MonkeyRun&) = delete;
    MonkeyRun& operator=(const MonkeyRun&) = delete;

    // Plays the events; returns 0, kStalled, or 2 when the app ended and could not be launched again.
    // Host calls go to the natives registered with the host bridge when the run starts (and one name
    // nobody registered). The summary line goes to `summary`.
    int run(std::ostream& summary);

    // What the run saw, for tests and the summary.
    long eventsPlayed() const { return eventsPlayed_; }
    std::uint64_t frames() const { return frames_; }
    int launches() const { return launches_; }
    int stalls() const { return stalls_; }
    // Scene classes by the number of times each started running, in the order first seen.
    const std::vector<std::pair<std::string, long>>& scenesVisited() const { return scenes_; }
    std::string summaryLine(int exitStatus) const;

private:
    void frame();
    void play(const MonkeyEvent& event);
    void noteScene();
    void stall(const std::string& why);
    void watch();
    double now() const;

    std::unique_ptr<StallClock> stallClock_;
    Options options_;
    Hooks hooks_;
    MonkeyTrail trail_;
    long eventsPlayed_ = 0;
    std::uint64_t frames_ = 0;
    int launches_ = 1;
    int stalls_ = 0;
    bool stalled_ = false;
    const Scene* lastScene_ = nullptr;
    std::vector<std::pair<std::string, long>> scenes_;

    // The watchdog: the wall time the frame under way began (negative between frames). It reads the
    // trail and the counts only while the main thread is stuck in a frame, when nothing changes them.
    std::atomic<double> frameStart_{-1};
    std::atomic<bool> stopping_{false};
    std::mutex watchMutex_;
    std::condition_variable watchWake_;
    std::thread watchdog_;
};

} // namespace platform
