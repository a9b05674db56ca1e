#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/Touch.h"
#include "platform/input/TouchDelegate.h"

namespace platform {

class Touch;

// Hands touches to the registered delegates.
//
// Targeted handlers come first, by priority (lowest value first; equal priorities in order of
// registration). At touch-down each targeted handler in turn may claim the touch (touchBegan returns
// true); a claiming handler receives that touch's moves and its end or cancel. A claim by a handler
// that swallows hides the touch from every later handler, targeted or standard. Then the standard
// handlers, by priority, receive the touches that are left.
//
// A touch belongs to the handlers that had it from its start until it is lifted: a targeted handler
// that claimed it, a standard handler that received its begin. Only they get its moves and its end; a
// handler removed meanwhile takes its share with it, and one registered later gets none of it, so a
// touch whose claimer went (or whose scene was replaced at touch-down) goes to nobody until lifted.
//
// Registering or removing handlers while touches are being handed out is safe: a removed handler gets
// nothing more, and one added during delivery takes part from the next event on.
class TouchDispatcher {
public:
    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    // Removes the delegate from whichever role it has; unknown delegates are ignored.
    void removeDelegate(TouchDelegate* delegate);
    // Every delegate, and with them every touch they held.
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;

    // While disabled (during a transition) touches are dropped; a touch that began meanwhile belongs
    // to nobody, so its moves and end stay dropped once the dispatcher is enabled again.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void touchesBegan(const std::vector<Touch*>& touches);
    void touchesMoved(const std::vector<Touch*>& touches);
    void touchesEnded(const std::vector<Touch*>& touches);
    void touchesCancelled(const std::vector<Touch*>& touches);

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        TouchDelegate* delegate = nullptr;  // nullptr once removed
        int priority = 0;
        bool targeted = false;
        bool swallows = false;
        std::uint64_t order = 0;
        std::vector<Touch*> claimed;  // targeted: claimed; standard: seen begin; until lifted
    };

    void dispatch(const std::vector<Touch*>& touches, Phase phase);
    void forget(const std::vector<Touch*>& touches);
    void dispatchTargeted(std::vector<Touch*>& remaining, Phase phase);
    void dispatchStandard(const std::vector<Touch*>& remaining, std::vector<Touch*>& batch, Phase phase);
    bool deliverTargeted(Handler& handler, Touch* touch, Phase phase);
    void addHandler(Handler handler);
    void insertSorted(Handler handler);
    void applyPendingChanges();
    Handler* find(const TouchDelegate* delegate);

    std::vector<Handler> targeted_;
    std::vector<Handler> standard_;
    std::vector<Handler> pendingAdditions_;
    std::vector<const TouchDelegate*> pendingRemovals_;
    std::vector<Touch*> remaining_;
    std::vector<Touch*> batch_;
    std::uint64_t nextOrder_ = 0;
    int dispatchDepth_ = 0;
    bool enabled_ = true;
};

} // namespace platform
