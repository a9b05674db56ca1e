/*
 * Forwards timer requests to a node after checking that there is one. The shorter scheduling forms
 * fill in defaults and end in the five-argument TiqSchedule, which makes the null check for them.
 * A call on a null node logs a warning and does nothing else.
 */
#include "TiqTimer.h"

#include "platform/base/Log.h"

namespace {
bool hasNode(platform::Node* node, const char* operation) {
    if (node) return true;
    platform::Log::warning(std::string(operation) + ": no node (null), nothing done");
    return false;
}
}  // namespace

void TiqTimer::TiqSchedule(platform::Node* node, platform::SelectorTimer selector) {
    // An interval of 0 means every frame.
    TiqSchedule(node, selector, 0.0f, platform::kRepeatForever, 0.0f);
}

void TiqTimer::TiqSchedule(platform::Node* node, platform::SelectorTimer selector, float interval) {
    TiqSchedule(node, selector, interval, platform::kRepeatForever, 0.0f);
}

void TiqTimer::TiqSchedule(platform::Node* node, platform::SelectorTimer selector, float interval,
                           unsigned repeat, float delay) {
    // This is also where TiqScheduleOnce ends up, so a null node given to it is logged under the
    // name TiqSchedule.
    if (hasNode(node, "TiqSchedule")) node->schedule(selector, interval, repeat, delay);
}

void TiqTimer::TiqScheduleOnce(platform::Node* node, platform::SelectorTimer selector, float delay) {
    // `repeat` counts the runs after the first, so 0 gives a single run: with a delay of 0.25 the
    // selector is called once, a quarter of a second from now.
    TiqSchedule(node, selector, 0.0f, 0, delay);
}

void TiqTimer::TiqUnschedule(platform::Node* node, platform::SelectorTimer selector) {
    if (hasNode(node, "TiqUnschedule")) node->unschedule(selector);
}

void TiqTimer::TiqUnscheduleAllSelectors(platform::Node* node) {
    if (hasNode(node, "TiqUnscheduleAllSelectors")) node->unscheduleAllSelectors();
}

void TiqTimer::TiqPauseSchedulerAndActions(platform::Node* node) {
    if (hasNode(node, "TiqPauseSchedulerAndActions")) node->pauseSchedulerAndActions();
}

void TiqTimer::TiqResumeSchedulerAndActions(platform::Node* node) {
    if (hasNode(node, "TiqResumeSchedulerAndActions")) node->resumeSchedulerAndActions();
}

void TiqTimer::TiqScheduleUpdate(platform::Node* node) {
    if (hasNode(node, "TiqScheduleUpdate")) node->scheduleUpdate();
}

void TiqTimer::TiqUnscheduleUpdate(platform::Node* node) {
    if (hasNode(node, "TiqUnscheduleUpdate")) node->unscheduleUpdate();
}

void TiqTimer::TiqUpdate(platform::Node* node, float dt) {
    // A plain method call that does not go through the scheduler, so it neither needs nor changes
    // a scheduled update.
    if (hasNode(node, "TiqUpdate")) node->update(dt);
}
