#include "platform/scheduler/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "platform/base/ObjectPool.h"
#include "platform/base/Ref.h"
#include "platform/runtime/ActionRunner.h"

namespace platform {

namespace {
// A run that is due within this many seconds counts as due: sums of float frame steps land a hair
// short of the interval they are meant to reach.
constexpr double kDueTolerance = 1e-5;
}

struct Scheduler::Timer {
    SelectorTimer selector = nullptr;
    double interval = 0;
    double elapsed = 0;        // towards the next run (the delay first, while it is pending)
    double sinceLastRun = 0;   // handed to the call-back
    double delay = 0;
    unsigned remaining = 0;    // runs left after the next one (kRepeatForever: no end)
    bool delayPending = false;
    bool removed = false;
    std::uint64_t serial = 0;  // the update during which it was scheduled (it skips that one)
};

struct Scheduler::Entry {
    const void* target = nullptr;
    Ref* ref = nullptr;  // the target as a Ref, for selector timers (retained during a call-back)
    std::vector<Timer> timers;
    bool paused = false;
    bool removed = false;
    bool hasUpdate = false;
    std::uint64_t updateSerial = 0;  // counts its per-frame steps scheduled; the live one has the last
};

// A per-frame step; it lapses (and is dropped at the next compaction) when its entry is removed or
// its step unscheduled, so removal never searches the list.
struct Scheduler::UpdateEntry {
    Ref* target = nullptr;
    SelectorTimer step = nullptr;
    Entry* entry = nullptr;
    int priority = 0;
    std::uint64_t serial = 0;
    bool live() const { return !entry->removed && entry->hasUpdate && entry->updateSerial == serial; }
};

struct Scheduler::EntryPool : ObjectPool<Entry> {};

Scheduler::Scheduler() : entryPool_(std::make_unique<EntryPool>()) {}
Scheduler::~Scheduler() = default;

void Scheduler::recycle(Entry* entry) { entryPool_->recycle(entry); }

// [SECTION] Entries

Scheduler::Entry* Scheduler::entryFor(const void* target) const {
    Entry* const* found = entryByTarget_.find(target);
    return found ? *found : nullptr;
}

Scheduler::Entry& Scheduler::entryCreating(const void* target, bool paused) {
    if (Entry* existing = entryFor(target)) return *existing;
    Entry* entry = entryPool_->acquire();
    // A recycled entry keeps the capacity of its timers.
    entry->timers.clear();
    entry->target = target;
    entry->ref = nullptr;
    entry->paused = paused;
    entry->removed = false;
    entry->hasUpdate = false;
    entries_.push_back(entry);
    entryByTarget_.insert(target, entry);
    return *entry;
}

Scheduler::Timer* Scheduler::findTimer(Entry& entry, SelectorTimer selector) const {
    for (Timer& timer : entry.timers)
        if (!timer.removed && timer.selector == selector) return &timer;
    return nullptr;
}

void Scheduler::addTimer(Entry& entry, Timer timer, float interval, unsigned repeat, float delay) {
    timer.interval = std::max(0.0f, interval);
    timer.delay = std::max(0.0f, delay);
    timer.delayPending = delay > 0;
    timer.remaining = repeat;
    timer.serial = updating_ ? updateSerial_ : 0;
    entry.timers.push_back(std::move(timer));
    ++timerSlots_;
}

void Scheduler::removeTimer(Timer& timer) {
    timer.removed = true;
    ++garbage_;
    compactIfWorthIt();
}

// [SECTION] Scheduling

void Scheduler::schedule(SelectorTimer selector, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused) {
    if (!selector || !target) return;
    Entry& entry = entryCreating(target, paused);
    entry.ref = target;
    if (Timer* existing = findTimer(entry, selector)) {
        existing->interval = std::max(0.0f, interval);
        return;
    }
    Timer timer;
    timer.selector = selector;
    addTimer(entry, std::move(timer), interval, repeat, delay);
}

void Scheduler::schedule(SelectorTimer selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, kRepeatForever, 0, paused);
}

void Scheduler::unschedule(SelectorTimer selector, Ref* target) {
    Entry* entry = entryFor(target);
    if (!entry) return;
    if (Timer* timer = findTimer(*entry, selector)) removeTimer(*timer);
}

bool Scheduler::isScheduled(SelectorTimer selector, const Ref* target) const {
    Entry* entry = entryFor(target);
    return entry && findTimer(*entry, selector);
}

// [SECTION] Per-frame steps

void Scheduler::scheduleUpdate(Ref* target, SelectorTimer step, int priority, bool paused) {
    if (!target || !step) return;
    Entry& entry = entryCreating(target, paused);
    if (entry.hasUpdate) return;
    entry.hasUpdate = true;
    UpdateEntry update{target, step, &entry, priority, ++entry.updateSerial};
    // After every entry of a lower or equal priority: ties run in the order they were scheduled.
    auto position = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                     [](int p, const UpdateEntry& u) { return p < u.priority; });
    if (updating_) {
        // Inserting would shift the entries being run; the new step joins at the end of this update.
        pendingUpdates_.push_back(update);
        return;
    }
    updates_.insert(position, update);
}

void Scheduler::unscheduleUpdate(const void* target) {
    Entry* entry = entryFor(target);
    if (!entry || !entry->hasUpdate) return;
    entry->hasUpdate = false;
    ++garbage_;
    compactIfWorthIt();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    Entry* entry = entryFor(target);
    return entry && entry->hasUpdate;
}

// [SECTION] Removal and pausing

void Scheduler::releaseEntry(Entry& entry) {
    for (Timer& timer : entry.timers) {
        if (!timer.removed) ++garbage_;
        timer.removed = true;
    }
    entry.hasUpdate = false;
    entry.removed = true;
    ++garbage_;
    // A new object may take the address at once; it gets a fresh entry.
    entryByTarget_.erase(entry.target);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    Entry* entry = entryFor(target);
    if (!entry) return;
    releaseEntry(*entry);
    compactIfWorthIt();
}

void Scheduler::unscheduleAll() {
    for (Entry* entry : entries_)
        if (!entry->removed) releaseEntry(*entry);
    if (!updating_) compact();
}

void Scheduler::pauseTarget(const void* target) {
    if (Entry* entry = entryFor(target)) entry->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    if (Entry* entry = entryFor(target)) entry->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    Entry* entry = entryFor(target);
    return entry && entry->paused;
}

std::size_t Scheduler::timerCount() const {
    std::size_t count = 0;
    for (const Entry* entry : entries_)
        for (const Timer& timer : entry->timers)
            if (!timer.removed) ++count;
    return count;
}

// [SECTION] Update

void Scheduler::update(float dt) {
    dt *= timeScale_;
    const bool outermost = !updating_;
    updating_ = true;
    ++updateSerial_;
    if (actionManager_) actionManager_->update(dt);
    runUpdates(dt);
    runTimers(dt);
    if (!outermost) return;
    updating_ = false;
    mergePendingUpdates();
    // Once a frame at most: the frame has visited every timer already.
    if (garbage_ > 0) compact();
}

// The steps scheduled during the update join in priority order, after the ones of equal priority.
void Scheduler::mergePendingUpdates() {
    if (pendingUpdates_.empty()) return;
    for (const UpdateEntry& update : pendingUpdates_)
        if (update.live()) updates_.push_back(update);
    pendingUpdates_.clear();
    std::stable_sort(updates_.begin(), updates_.end(),
                     [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; });
}

void Scheduler::runUpdates(float dt) {
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const UpdateEntry& update = updates_[i];
        if (!update.live() || update.entry->paused) continue;
        Ref* target = update.target;
        const SelectorTimer step = update.step;
        target->retain();
        (target->*step)(dt);
        target->release();
    }
}

void Scheduler::runTimers(float dt) {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) tickEntry(i, dt);
}

void Scheduler::tickEntry(std::size_t entryIndex, float dt) {
    Entry& entry = *entries_[entryIndex];
    const std::size_t count = entry.timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entry.removed || entry.paused) return;
        if (tickTimer(entry, i, dt)) fire(entry, i);
    }
}

bool Scheduler::tickTimer(Entry& entry, std::size_t timerIndex, float dt) {
    Timer& timer = entry.timers[timerIndex];
    if (timer.removed || timer.serial == updateSerial_) return false;
    timer.elapsed += dt;
    timer.sinceLastRun += dt;
    if (timer.delayPending) {
        if (timer.elapsed + kDueTolerance < timer.delay) return false;
        timer.elapsed -= timer.delay;
        timer.delayPending = false;
    } else {
        if (timer.interval > 0 && timer.elapsed + kDueTolerance < timer.interval) return false;
        timer.elapsed -= timer.interval;
    }
    // Runs missed in a long frame are dropped: at most one run per frame.
    if (timer.interval <= 0)
        timer.elapsed = 0;
    else if (timer.elapsed + kDueTolerance >= timer.interval)
        timer.elapsed = std::fmod(timer.elapsed, timer.interval);
    if (timer.elapsed < 0) timer.elapsed = 0;
    return true;
}

void Scheduler::fire(Entry& entry, std::size_t timerIndex) {
    Timer& timer = entry.timers[timerIndex];
    const float sinceLastRun = static_cast<float>(timer.sinceLastRun);
    timer.sinceLastRun = 0;
    if (timer.remaining == 0) {
        // The last run: removed before the call-back, so the call-back may schedule the selector anew.
        timer.removed = true;
        ++garbage_;
    } else if (timer.remaining != kRepeatForever) {
        --timer.remaining;
    }
    // The call-back may free the target's last other owner, unschedule itself or add timers
    // (moving this one): the target is held and the timer not touched again.
    Ref* target = entry.ref;
    SelectorTimer selector = timer.selector;
    target->retain();
    (target->*selector)(sinceLastRun);
    target->release();
}

// Outside an update, removals compact once the removed items make up half of what is kept, so a
// teardown of many targets costs in proportion to their number.
void Scheduler::compactIfWorthIt() {
    if (updating_ || garbage_ == 0) return;
    if (garbage_ * 2 >= entries_.size() + updates_.size() + timerSlots_) compact();
}

void Scheduler::compact() {
    garbage_ = 0;
    // The steps first: they read their entries, which may go below.
    std::erase_if(updates_, [](const UpdateEntry& u) { return !u.live(); });
    timerSlots_ = 0;
    for (Entry* entry : entries_) {
        std::erase_if(entry->timers, [](const Timer& t) { return t.removed; });
        timerSlots_ += entry->timers.size();
    }
    std::erase_if(entries_, [this](Entry* entry) {
        const bool idle = entry->timers.empty() && !entry->hasUpdate && !entry->paused;
        if (!entry->removed && !idle) return false;
        if (!entry->removed) entryByTarget_.erase(entry->target);
        recycle(entry);
        return true;
    });
}

} // namespace platform
