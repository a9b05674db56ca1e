#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/PointerMap.h"
#include "platform/base/Selectors.h"

namespace platform {

class ActionRunner;
class Ref;

// Timers and per-frame steps.
//
// A timer belongs to a target and is known by its selector. It has an interval (0: every frame), a repeat count (kRepeatForever, or n extra runs after
// the first) and a delay before its first run. Its runs fall at delay, delay + interval, ... after
// it was scheduled; a timer runs at most once a frame, and runs it missed in a long frame are
// dropped, not caught up. Scheduling a selector that is already scheduled on the target changes only
// its interval: its remaining repeats and pending delay stay. A timer scheduled during an update
// first counts time in the next one.
//
// update(dt) advances, in this order: the action manager, the per-frame steps (update(dt) of nodes, by
// priority, lowest first), the timers (targets in the order they first got a timer). Scheduling,
// unscheduling, pausing and freeing targets from inside a call-back is safe; a removed timer never
// runs again, not even later in the same update.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The action manager stepped first in every update (not owned; nullptr: none).
    void setActionManager(ActionRunner* manager) { actionManager_ = manager; }

    // A paused flag only applies when the target has no timers yet; otherwise the target keeps its
    // current paused state.
    void schedule(SelectorTimer selector, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused);
    void schedule(SelectorTimer selector, Ref* target, float interval, bool paused);
    void unschedule(SelectorTimer selector, Ref* target);
    bool isScheduled(SelectorTimer selector, const Ref* target) const;

    // The per-frame step of a target (a node's update(dt)): called every frame, by priority.
    void scheduleUpdate(Ref* target, SelectorTimer step, int priority, bool paused);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    // Every timer and the per-frame step of the target.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Multiplies dt (1 = real time).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    void update(float dt);

    // Timers currently scheduled (not removed), for tests and statistics.
    std::size_t timerCount() const;

private:
    struct Timer;
    struct Entry;
    struct UpdateEntry;

    Entry* entryFor(const void* target) const;
    Entry& entryCreating(const void* target, bool paused);
    Timer* findTimer(Entry& entry, SelectorTimer selector) const;
    void addTimer(Entry& entry, Timer timer, float interval, unsigned repeat, float delay);
    void removeTimer(Timer& timer);
    void runUpdates(float dt);
    void runTimers(float dt);
    void tickEntry(std::size_t entryIndex, float dt);
    bool tickTimer(Entry& entry, std::size_t timerIndex, float dt);
    void fire(Entry& entry, std::size_t timerIndex);
    void mergePendingUpdates();
    void compactIfWorthIt();
    void compact();
    void releaseEntry(Entry& entry);

    struct EntryPool;
    void recycle(Entry* entry);

    // Entries come from the pool and go back to it when compacted away.
    std::unique_ptr<EntryPool> entryPool_;
    std::vector<Entry*> entries_;
    PointerMap<Entry*> entryByTarget_;
    std::vector<UpdateEntry> updates_;
    std::vector<UpdateEntry> pendingUpdates_;  // scheduled during an update
    ActionRunner* actionManager_ = nullptr;
    float timeScale_ = 1;
    std::uint64_t updateSerial_ = 0;
    bool updating_ = false;
    std::size_t garbage_ = 0;      // removed timers, entries and steps not yet compacted away
    std::size_t timerSlots_ = 0;   // timers held, removed ones included
};

} // namespace platform
