#pragma once

#include <climits>

#include "platform/base/Selectors.h"
#include "platform/scene/Node.h"

// Timers in the toolkit's words: forwards to the node's scheduler. A selector is a method of the node
// taking the elapsed seconds; the template forms take it as `&Game::fun_tick`.
// A selector of another class than the node's is refused (logged), the platform's check for every
// call-back (platform/base/Selectors.h).
// Scheduling a selector already scheduled on the node adds no second timer: the existing one takes the
// new interval and keeps its repeat count and pending delay.
class TiqTimer {
public:
    // Every frame, forever.
    static void TiqSchedule(platform::Node* node, platform::SelectorTimer selector);
    // Every `interval` seconds, forever.
    static void TiqSchedule(platform::Node* node, platform::SelectorTimer selector, float interval);
    // Every `interval` seconds; `repeat` extra runs after the first (UINT_MAX: forever), first run after
    // `delay`.
    static void TiqSchedule(platform::Node* node, platform::SelectorTimer selector, float interval,
                            unsigned repeat, float delay);
    // Once, after `delay` seconds.
    static void TiqScheduleOnce(platform::Node* node, platform::SelectorTimer selector, float delay);
    static void TiqUnschedule(platform::Node* node, platform::SelectorTimer selector);

    template <class M>
    static void TiqSchedule(platform::Node* node, void (M::*selector)(float)) {
        if (auto checked = platform::timerSelectorFor(node, selector)) TiqSchedule(node, checked);
    }
    template <class M>
    static void TiqSchedule(platform::Node* node, void (M::*selector)(float), float interval) {
        if (auto checked = platform::timerSelectorFor(node, selector)) TiqSchedule(node, checked, interval);
    }
    template <class M>
    static void TiqSchedule(platform::Node* node, void (M::*selector)(float), float interval, unsigned repeat,
                            float delay) {
        if (auto checked = platform::timerSelectorFor(node, selector)) TiqSchedule(node, checked, interval, repeat, delay);
    }
    template <class M>
    static void TiqScheduleOnce(platform::Node* node, void (M::*selector)(float), float delay) {
        if (auto checked = platform::timerSelectorFor(node, selector)) TiqScheduleOnce(node, checked, delay);
    }
    template <class M>
    static void TiqUnschedule(platform::Node* node, void (M::*selector)(float)) {
        TiqUnschedule(node, platform::timerSelector(selector));
    }

    // Cancels every timer of the node, the per-frame step included.
    static void TiqUnscheduleAllSelectors(platform::Node* node);
    static void TiqPauseSchedulerAndActions(platform::Node* node);
    static void TiqResumeSchedulerAndActions(platform::Node* node);
    // Starts / stops the node's per-frame step (its update method).
    static void TiqScheduleUpdate(platform::Node* node);
    static void TiqUnscheduleUpdate(platform::Node* node);
    // Calls the node's per-frame step once, directly.
    static void TiqUpdate(platform::Node* node, float dt);
};
