/*
 * Drives timers, per-frame steps and actions through a stage at 60 frames a second and compares
 * when they ran with what is expected. RunningProbe puts a probe into a running scene and notes
 * the current frame; the probe records its runs, and a test may hook its call-backs to change the
 * schedule in the middle of a frame. Durations turn into frame counts, so 0.1 s is 6 frames. The
 * last test instead pins the hash of a whole event log.
 */
#include <gtest/gtest.h>

#include "CoreProbes.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/MoveBy.h"
#include "platform/base/EventLog.h"
#include "platform/base/Random.h"
#include "platform/base/RefPtr.h"
#include "platform/scheduler/Scheduler.h"
#include "platform/testing/Stage.h"

using namespace platform;
using platform::testing::Stage;
using coretest::Journal;
using coretest::TimerProbe;
using coretest::tickA;
using coretest::tickB;

namespace {

// A stage with a running scene and a running probe in it; frames are counted from the scheduling.
struct RunningProbe {
    Stage stage;
    Scene* scene = nullptr;
    // Not owned here: the scene keeps it alive, so the pointer may dangle once a test removes the
    // node.
    TimerProbe* probe = nullptr;
    std::uint64_t start = 0;

    // The scene runs before the probe joins it, so the probe is running at once and its timers are
    // not held paused. The start frame is read last, which makes the next frame number 1.
    RunningProbe() {
        scene = Scene::create();
        stage.run(scene);
        probe = TimerProbe::create();
        scene->addChild(probe);
        start = coretest::currentFrame();
    }
    std::vector<std::uint64_t> relative(const std::vector<std::uint64_t>& frames) const {
        std::vector<std::uint64_t> out;
        for (auto f : frames) out.push_back(f - start);
        return out;
    }
};

// A finite repeat of n means n + 1 runs, and an interval of 0 means a run in every frame.
struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    int framesToRun;
    std::vector<std::uint64_t> expectedFrames;  // counted from the frame after scheduling (1/60 s)
};

class TimerFiring : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerFiring, FiresAtTheFramesOfItsIntervalRepeatAndDelay) {
    const TimerCase& c = GetParam();
    RunningProbe run;
    run.probe->schedule(tickA(), c.interval, c.repeat, c.delay);
    run.stage.frames(c.framesToRun);
    EXPECT_EQ(run.relative(run.probe->framesA), c.expectedFrames);
}

// With a delay, the first run comes at the end of the delay itself, not one interval later: 1.0 s
// is frame 60, then 0.1 s more gives 66. Without one, the first run waits for the interval. The
// case names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, TimerFiring,
    ::testing::Values(
        TimerCase{"EveryFrame", 0, kRepeatForever, 0, 5, {1, 2, 3, 4, 5}},
        TimerCase{"Interval", 0.1f, kRepeatForever, 0, 30, {6, 12, 18, 24, 30}},
        TimerCase{"RepeatTwoMeansThreeRuns", 0.1f, 2, 0, 60, {6, 12, 18}},
        TimerCase{"RepeatZeroRunsOnceAfterTheInterval", 0.5f, 0, 0, 60, {30}},
        TimerCase{"DelayThenInterval", 0.1f, 1, 1.0f, 120, {60, 66}},
        TimerCase{"DelayThenEveryFrame", 0, 3, 0.05f, 20, {3, 4, 5, 6}},
        TimerCase{"DelayAndIntervalForever", 0.25f, kRepeatForever, 0.5f, 60, {30, 45, 60}},
        TimerCase{"IntervalShorterThanAFrame", 0.001f, kRepeatForever, 0, 4, {1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// The call-back gets the whole 0.25 s since scheduling as its dt, not the 1/60 s of the frame it
// runs in.
TEST(Scheduler, ScheduleOnceFiresOnceAfterItsDelayWithTheElapsedTime) {
    RunningProbe run;
    run.probe->scheduleOnce(tickA(), 0.25f);
    run.stage.frames(60);
    EXPECT_EQ(run.relative(run.probe->framesA), (std::vector<std::uint64_t>{15}));
    EXPECT_NEAR(run.probe->lastDt, 0.25f, 1e-4);
    EXPECT_FALSE(run.probe->isScheduled(tickA()));
}

TEST(Scheduler, ALongFrameRunsATimerOnlyOnce) {
    RunningProbe run;
    run.probe->schedule(tickA(), 0.1f);
    // One frame of 1 s spans ten intervals of 0.1 s, yet the missed runs are not made up.
    Director::shared().mainLoop(1.0f);
    EXPECT_EQ(run.probe->framesA.size(), 1u);
}

// Half of the 1 s has passed at the second call. The timer still fires at frame 60, and once; a
// restart would have fired at 30 + 6 = 36.
TEST(Scheduler, ReschedulingKeepsAPendingScheduleOnceAtItsFirstTime) {
    RunningProbe run;
    run.probe->scheduleOnce(tickA(), 1.0f);
    run.stage.frames(30);
    run.probe->schedule(tickA(), 0.1f);  // only the interval changes
    run.stage.frames(120);
    EXPECT_EQ(run.relative(run.probe->framesA), (std::vector<std::uint64_t>{60}));
}

TEST(Scheduler, ReschedulingKeepsTheRemainingRepeats) {
    RunningProbe run;
    run.probe->schedule(tickA(), 0.1f, 2, 0);
    run.stage.frames(7);  // first run at 6
    // Called at frame 7, but the new 12-frame interval is measured from the run at 6, giving 18
    // and 30. The forever passed here does not replace the two runs left.
    run.probe->schedule(tickA(), 0.2f, kRepeatForever, 0);
    run.stage.frames(120);
    // Two runs were left; they come at the new interval from the last run.
    EXPECT_EQ(run.relative(run.probe->framesA), (std::vector<std::uint64_t>{6, 18, 30}));
}

TEST(Scheduler, ReschedulingAForeverTimerChangesOnlyItsInterval) {
    RunningProbe run;
    run.probe->schedule(tickA(), 1.0f);
    run.stage.frames(30);
    run.probe->schedule(tickA(), 0.25f, 0, 5.0f);  // repeat and delay are ignored
    run.stage.frames(60);
    // 0.5 s had passed towards the next run: due at once (the second missed run is dropped, its
    // phase kept), then every 0.25 s, forever.
    EXPECT_EQ(run.relative(run.probe->framesA), (std::vector<std::uint64_t>{31, 45, 60, 75, 90}));
}

TEST(Scheduler, AFinishedTimerMayBeScheduledAgainFromItsOwnCallBack) {
    RunningProbe run;
    run.probe->onA = [&] {
        // The probe has already recorded the current run when onA is called, so sizes 1 and 2
        // schedule again and size 3 ends the chain.
        if (run.probe->framesA.size() < 3) run.probe->scheduleOnce(tickA(), 0.1f);
    };
    run.probe->scheduleOnce(tickA(), 0.1f);
    run.stage.frames(60);
    EXPECT_EQ(run.relative(run.probe->framesA), (std::vector<std::uint64_t>{6, 12, 18}));
}

TEST(Scheduler, UnschedulingFromACallBackStopsATimerDueInTheSameFrame) {
    RunningProbe run;
    run.probe->schedule(tickA(), 0);
    run.probe->schedule(tickB(), 0);
    // A was scheduled first and runs first, so B is still waiting for its turn when it is
    // unscheduled in frame 1.
    run.probe->onA = [&] { run.probe->unschedule(tickB()); };
    run.stage.frames(3);
    EXPECT_EQ(run.probe->framesA.size(), 3u);
    EXPECT_TRUE(run.probe->framesB.empty());
}

TEST(Scheduler, ATimerScheduledInACallBackStartsCountingNextFrame) {
    RunningProbe run;
    run.probe->onA = [&] { run.probe->schedule(tickB(), 0); };
    run.probe->scheduleOnce(tickA(), 0);
    run.stage.frames(3);
    EXPECT_EQ(run.relative(run.probe->framesA), (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(run.relative(run.probe->framesB), (std::vector<std::uint64_t>{2, 3}));
}

TEST(Scheduler, ANodeRemovingItselfInItsCallBackIsFreedAndItsOtherTimersNeverRun) {
    RunningProbe run;
    bool freed = false;
    int bRuns = 0;
    run.probe->onFreed = [&] { freed = true; };
    run.probe->onB = [&] { ++bRuns; };
    // Both timers fall due in frame 6, so the node goes away while the scheduler is still working
    // through that frame's timers.
    run.probe->onA = [&] { run.probe->removeFromParent(); };
    run.probe->schedule(tickA(), 0.1f);
    run.probe->schedule(tickB(), 0.1f);
    run.stage.frames(30);
    EXPECT_TRUE(freed);
    EXPECT_EQ(bRuns, 0);
    EXPECT_EQ(Director::shared().scheduler()->timerCount(), 0u);
}

TEST(Scheduler, ANodeRemovedByAnotherCallBackDoesNotRunItsDueTimer) {
    RunningProbe run;
    TimerProbe* other = TimerProbe::create();
    run.scene->addChild(other);
    bool freed = false;
    int otherRuns = 0;
    other->onFreed = [&] { freed = true; };
    other->onA = [&] { ++otherRuns; };
    run.probe->schedule(tickA(), 0.1f);
    other->schedule(tickA(), 0.1f);
    run.probe->onA = [&] {
        // onA comes again at frame 12, after the other node was removed at 6; the null keeps it
        // from touching a dangling pointer.
        if (!other) return;
        other->removeFromParent();
        other = nullptr;
    };
    run.stage.frames(12);
    EXPECT_TRUE(freed);
    EXPECT_EQ(otherRuns, 0);
}

TEST(Scheduler, AFreedNodesTimersAreGone) {
    RunningProbe run;
    {
        TimerProbe* doomed = TimerProbe::create();
        run.scene->addChild(doomed);
        doomed->schedule(tickA(), 0);
        doomed->scheduleUpdate();
        run.scene->removeChild(doomed, false);  // no cleanup: the destructor must still drop them
    }
    run.stage.frames(3);
    EXPECT_EQ(Director::shared().scheduler()->timerCount(), 0u);
}

TEST(Scheduler, ANodeThatIsNotRunningKeepsItsTimersPausedUntilItEnters) {
    RunningProbe run;
    // Without a parent the probe has no other lasting owner across the five frames, so the RefPtr
    // holds it.
    RefPtr<TimerProbe> waiting(TimerProbe::create());
    waiting->schedule(tickA(), 0);
    waiting->scheduleUpdate();
    run.stage.frames(5);
    EXPECT_TRUE(waiting->framesA.empty());
    EXPECT_EQ(waiting->updates, 0);
    run.scene->addChild(waiting.get());
    run.stage.frames(2);
    EXPECT_EQ(waiting->framesA.size(), 2u);
    EXPECT_EQ(waiting->updates, 2);
}

TEST(Scheduler, APausedNodeKeepsNewTimersPausedUntilResumed) {
    RunningProbe run;
    run.probe->pauseSchedulerAndActions();
    run.probe->schedule(tickA(), 0);
    run.stage.frames(3);
    EXPECT_TRUE(run.probe->framesA.empty());
    run.probe->resumeSchedulerAndActions();
    run.stage.frames(3);
    EXPECT_EQ(run.probe->framesA.size(), 3u);
}

TEST(Scheduler, DirectorPauseStopsTimersStepsAndActions) {
    RunningProbe run;
    run.probe->schedule(tickA(), 0);
    run.probe->scheduleUpdate();
    run.probe->runAction(MoveBy::create(1.0f, {60, 0}));
    // Half of the one-second move, so the pause falls in the middle of it. The other half after
    // resuming must end at 60, which shows that paused time was not counted.
    run.stage.frames(30);
    const float x = run.probe->positionX();
    const auto runs = run.probe->framesA.size();
    Director::shared().pause();
    run.stage.frames(30);
    EXPECT_EQ(run.probe->framesA.size(), runs);
    EXPECT_EQ(run.probe->updates, 30);
    EXPECT_FLOAT_EQ(run.probe->positionX(), x);
    Director::shared().resume();
    run.stage.frames(30);
    EXPECT_EQ(run.probe->framesA.size(), runs + 30);
    EXPECT_NEAR(run.probe->positionX(), 60.0f, 1e-3);
}

TEST(Scheduler, AFrameRunsActionsThenPerFrameStepsByPriorityThenTimers) {
    // Declared before the stage so that it outlives the probes, which keep a pointer to it.
    Journal journal;
    RunningProbe run;
    TimerProbe* early = TimerProbe::create();
    run.scene->addChild(early);
    for (TimerProbe* probe : {run.probe, early}) probe->journal = &journal;
    run.probe->name = "late";
    early->name = "early";
    run.probe->schedule(tickA(), 0);
    run.probe->scheduleUpdateWithPriority(5);
    early->scheduleUpdateWithPriority(-5);
    run.probe->runAction(CallFunc::create([&] { journal.add("action"); }));
    run.stage.frame();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"action", "early.update", "late.update", "late.A"}));
}

// FNV-1a, 64 bits: a fixed function of the bytes, the same on every machine and library.
std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    // Unsigned, so that bytes of 0x80 and above are not sign-extended over the upper bits of the
    // hash.
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

// A scripted run: timers of several intervals and delays draw random numbers and write events while
// actions move the nodes. Its event log is pinned, so any change of timing semantics (when a timer
// falls due, the order of a frame, what dt a call-back sees) or of the random sequence shows here.
TEST(Scheduler, AScriptedRunWritesThePinnedEventLog) {
    Stage stage;
    Scene* scene = Scene::create();
    stage.run(scene);
    std::vector<TimerProbe*> probes;
    for (int i = 0; i < 3; ++i) {
        TimerProbe* probe = TimerProbe::create();
        scene->addChild(probe);
        probes.push_back(probe);
        // i and probe are copied because the call-back runs after this loop has ended.
        probe->onA = [i, probe] {
            EventLog::shared().emit("tick", {{"probe", i}, {"r", Random::next()}, {"dt", probe->lastDt},
                                             {"x", probe->positionX()}});
        };
        // Over 120 frames probe 0 runs every 3 frames, 40 times; probe 1 from frame 6 every 6, 20
        // times; probe 2 from frame 12 every 9, 13 times: the 73 ticks checked below.
        probe->schedule(tickA(), 0.05f * static_cast<float>(i + 1), kRepeatForever, 0.1f * static_cast<float>(i));
        probe->runAction(MoveBy::create(0.5f, {10.0f * static_cast<float>(i), 0}));
    }
    probes[2]->onB = [] { EventLog::shared().emit("once", {}); };
    probes[2]->scheduleOnce(tickB(), 0.75f);
    stage.advance(2.0f);
    std::string log;
    for (const nlohmann::json& event : stage.events()) log += event.dump() + "\n";
    EXPECT_EQ(stage.eventsOfType("tick").size(), 73u);
    EXPECT_EQ(stage.eventsOfType("once").size(), 1u);
    EXPECT_EQ(fnv1a(log), 7814232960485855068u) << log;
}

} // namespace
