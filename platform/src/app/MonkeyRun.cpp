/*
 * Plays a seeded stream of monkey events against the running app and sums up how it went. run()
 * picks each event from the current touch targets, records it, then plays it through a
 * ScriptPlayer that calls back into frame(). frame() times the app's frame and checks that
 * simulated time moved on, while watch() looks from a second thread for a frame that has not
 * returned. The two threads meet in frameStart_, and stalled_ is what stops the loop.
 */
#include "platform/app/MonkeyRun.h"

#include <chrono>
#include <memory>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "platform/app/ScriptPlayer.h"
#include "platform/app/TouchTargets.h"
#include "platform/base/EventLog.h"
#include "platform/director/Director.h"
#include "platform/host/HostBridge.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

// Three significant digits, not three decimals: 12.345 becomes "12.3".
std::string seconds(double value) {
    std::ostringstream text;
    text.precision(3);
    text << value;
    return text.str();
}

} // namespace

MonkeyRun::MonkeyRun(Options options, Hooks hooks) : options_(std::move(options)), hooks_(std::move(hooks)) {
    if (!options_.wallClock) {
        // Made here, on the thread that runs the frames: it is that thread's wait that is taken off.
        stallClock_ = std::make_unique<StallClock>();
        // The lambda borrows the clock that stallClock_ owns, so it must not be called once this
        // object is gone.
        options_.wallClock = [clock = stallClock_.get()] { return clock->now(); };
    }
    trail_.setHeader("monkey: seed " + std::to_string(options_.seed) + "; replay with: " + options_.replayCommand +
                     "\nmonkey: the last events (index, running scene, event as a script line):\n");
}

MonkeyRun::~MonkeyRun() {
    // The watchdog reads members, so it is joined before they are destroyed. The crash handler
    // lets go of trail_ last, for the same reason.
    stopping_ = true;
    watchWake_.notify_all();
    if (watchdog_.joinable()) watchdog_.join();
    MonkeyTrail::printOnCrash(nullptr);
}

// Called from the main thread and the watchdog, so a wallClock passed in must work from both.
double MonkeyRun::now() const { return options_.wallClock(); }

int MonkeyRun::run(std::ostream& summary) {
    MonkeyTrail::printOnCrash(&trail_);
    if (options_.watchdog) watchdog_ = std::thread([this] { watch(); });
    Monkey monkey(options_.seed, HostBridge::shared().nativeNames());
    // The second hook, for screenshots, stays empty: no monkey event becomes a screenshot command.
    ScriptPlayer player("monkey", {[this] { frame(); }, nullptr,
                                   [](const std::string& method, const std::optional<std::string>& argument) {
                                       std::vector<std::string> args;
                                       if (argument) args.push_back(*argument);
                                       HostBridge::shared().queueNativeCall(method, std::move(args));
                                   }});
    noteScene();
    int status = 0;
    for (long i = 0; i < options_.events && !stalled_; ++i) {
        const MonkeyEvent event = monkey.next(TouchTargets::ofRunningScene());
        const std::string line = event.line();
        // Recorded before it is played, so an event that crashes the app is the last one in the
        // trail.
        trail_.add(i, ScriptPlayer::runningSceneClass(), line);
        // In the log the stream sits among what it caused: one log holds the whole run.
        EventLog::shared().emit("monkey", {{"event", line}});
        if (event.kind == MonkeyEvent::Kind::Draw) {
            if (hooks_.draw) hooks_.draw();
        } else {
            player.play({event.command()});
        }
        ++eventsPlayed_;
        if (Director::shared().hasEnded() && !stalled_) {
            if (!hooks_.relaunch || !hooks_.relaunch()) {
                std::cerr << "monkey: the app ended and could not be launched again\n" << trail_.text();
                status = 2;
                break;
            }
            ++launches_;
            // A scene of the new launch may get the address of an old one; forgetting the old
            // pointer makes it count.
            lastScene_ = nullptr;
            noteScene();
        }
    }
    if (stalled_) status = kStalled;
    summary << summaryLine(status) << '\n' << std::flush;
    return status;
}

void MonkeyRun::frame() {
    // One command can ask for many frames; after a stall the rest of them do nothing.
    if (stalled_) return;
    Director& director = Director::shared();
    const double clockBefore = director.totalTime();
    const double start = now();
    // From here until it is set back to -1, the watchdog counts this frame as under way.
    frameStart_ = start;
    hooks_.frame();
    frameStart_ = -1;
    ++frames_;
    const double took = now() - start;
    if (took > options_.stallSeconds) {
        stall("a frame took " + seconds(took) + " s of wall time (the limit is " + seconds(options_.stallSeconds) +
              " s, waits for a busy processor not counted)");
        return;
    }
    // An ended director is exempt, since run() launches the app again after the event.
    if (!director.hasEnded() && !(director.totalTime() > clockBefore)) {
        stall("the simulated clock stopped at " + seconds(director.totalTime()) + " s");
        return;
    }
    noteScene();
}

// A scene counts each time it starts running; a transition is the way to one, not one itself.
void MonkeyRun::noteScene() {
    const Scene* scene = Director::shared().runningScene();
    // lastScene_ is kept during a transition, so going from a scene through a transition back to
    // the same scene adds nothing.
    if (!scene || scene == lastScene_ || scene->isTransition()) return;
    lastScene_ = scene;
    const std::string name = ScriptPlayer::runningSceneClass();
    for (auto& [sceneClass, count] : scenes_)
        if (sceneClass == name) {
            ++count;
            return;
        }
    scenes_.emplace_back(name, 1);
}

void MonkeyRun::stall(const std::string& why) {
    ++stalls_;
    // Only marks the run: run() leaves its loop after the current event and still prints the
    // summary.
    stalled_ = true;
    std::cerr << "monkey: stall: " << why << '\n' << trail_.text() << std::flush;
}

// Wakes ten times a second; a frame under way for longer than the limit never returned in time, and
// the run ends here, since the main thread may never come back.
void MonkeyRun::watch() {
    std::unique_lock lock(watchMutex_);
    while (!stopping_) {
        watchWake_.wait_for(lock, std::chrono::milliseconds(100));
        // Copied once, because the main thread may set it to -1 between the two tests.
        const double start = frameStart_;
        if (start < 0 || now() - start <= options_.stallSeconds) continue;
        std::cerr << "monkey: stall: a frame has run for more than " << seconds(options_.stallSeconds)
                  << " s of wall time (not counting waits for a busy processor)\n"
                  << trail_.text();
        std::cout << summaryLine(kStalled) << std::endl;
        // Ends the process without destructors or stream flushing, hence the flush just above. A
        // normal exit could wait on the stuck main thread.
        std::_Exit(kStalled);
    }
}

std::string MonkeyRun::summaryLine(int exitStatus) const {
    std::string line = "monkey: seed " + std::to_string(options_.seed) + ", events " + std::to_string(eventsPlayed_) +
                       ", frames " + std::to_string(frames_) + ", launches " + std::to_string(launches_) +
                       ", scenes " + std::to_string(scenes_.size()) + " (";
    // The number before the bracket counts scene classes, not starts: three starts of A and one of
    // B read "scenes 2 (A 3, B 1)".
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        line += (i ? ", " : "") + scenes_[i].first + " " + std::to_string(scenes_[i].second);
    return line + "), stalls " + std::to_string(stalls_) + ", exit " + std::to_string(exitStatus);
}

} // namespace platform
