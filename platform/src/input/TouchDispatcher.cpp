/*
 * Delivers touches to targeted handlers first, one touch at a time, and then passes what they did
 * not swallow to standard handlers in batches. Each handler keeps in `claimed` the touches it took
 * at their beginning, and later phases reach it only for those. Handlers sit in two lists sorted
 * by priority, which keep their size and order while dispatchDepth_ is above zero. Removals then
 * clear a slot and additions wait in pendingAdditions_ until the outermost delivery ends.
 */
#include "platform/input/TouchDispatcher.h"

#include <algorithm>

#include "platform/input/Touch.h"

namespace platform {

// [SECTION] Registration

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    Handler handler;
    handler.delegate = delegate;
    handler.priority = priority;
    addHandler(std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches) {
    Handler handler;
    handler.delegate = delegate;
    handler.priority = priority;
    handler.targeted = true;
    handler.swallows = swallowsTouches;
    addHandler(std::move(handler));
}

void TouchDispatcher::addHandler(Handler handler) {
    // A delegate holds one registration across both lists and the waiting additions; a second add
    // is ignored, even with another kind or priority.
    if (!handler.delegate || isRegistered(handler.delegate)) return;
    // The number only grows, so it breaks ties by age: priorities 0, 0 and -5 added in that order
    // get orders 0, 1 and 2 and are served as 2, 0, 1.
    handler.order = nextOrder_++;
    if (dispatchDepth_ > 0) {
        pendingAdditions_.push_back(std::move(handler));
        return;
    }
    insertSorted(std::move(handler));
}

void TouchDispatcher::insertSorted(Handler handler) {
    std::vector<Handler>& list = handler.targeted ? targeted_ : standard_;
    // Lower priority values come first. The search relies on the list being sorted already, so a
    // priority must not be changed in place inside targeted_ or standard_.
    auto position = std::upper_bound(list.begin(), list.end(), handler, [](const Handler& a, const Handler& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
    list.insert(position, std::move(handler));
}

TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) {
    for (auto* list : {&targeted_, &standard_})
        for (Handler& handler : *list)
            if (handler.delegate == delegate) return &handler;
    return nullptr;
}

// Looks at waiting additions too, unlike find, so a delegate added twice during one delivery is
// still taken once. A cleared slot no longer matches, so a removed delegate may register again at
// once.
bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    if (!delegate) return false;
    for (const auto* list : {&targeted_, &standard_, &pendingAdditions_})
        for (const Handler& handler : *list)
            if (handler.delegate == delegate) return true;
    return false;
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    // Without this, a delegate added and removed within the same delivery would still be inserted
    // when it ends.
    std::erase_if(pendingAdditions_, [delegate](const Handler& h) { return h.delegate == delegate; });
    Handler* handler = find(delegate);
    if (!handler) return;
    // During delivery the slot stays (indices are in use) and is dropped afterwards.
    handler->delegate = nullptr;
    // Emptied along with the delegate so that no touch stays tied to a dead slot.
    handler->claimed.clear();
    if (dispatchDepth_ == 0) applyPendingChanges();
}

void TouchDispatcher::removeAllDelegates() {
    pendingAdditions_.clear();
    for (auto* list : {&targeted_, &standard_})
        for (Handler& handler : *list) {
            handler.delegate = nullptr;
            handler.claimed.clear();
        }
    if (dispatchDepth_ == 0) applyPendingChanges();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    // A waiting handler is not sorted yet, so its priority can be changed directly; insertSorted
    // places it later.
    for (Handler& pending : pendingAdditions_)
        if (pending.delegate == delegate) pending.priority = priority;
    Handler* handler = find(delegate);
    if (!handler || handler->priority == priority) return;
    // Copied before the slot is cleared, so the order number and the claimed touches go along.
    // Among handlers of the new priority, the one registered earlier still goes first.
    Handler moved = *handler;
    moved.priority = priority;
    handler->delegate = nullptr;
    handler->claimed.clear();
    if (dispatchDepth_ > 0) {
        pendingAdditions_.push_back(std::move(moved));
        return;
    }
    // Erases the cleared slot, which leaves `handler` dangling; from here on only the copy is
    // used.
    applyPendingChanges();
    insertSorted(std::move(moved));
}

// May run only when no delivery is under way, because erasing and inserting shift the indices the
// delivery loops hold.
void TouchDispatcher::applyPendingChanges() {
    for (auto* list : {&targeted_, &standard_})
        std::erase_if(*list, [](const Handler& h) { return h.delegate == nullptr; });
    std::vector<Handler> additions;
    additions.swap(pendingAdditions_);
    for (Handler& handler : additions) insertSorted(std::move(handler));
}

// [SECTION] Delivery

void TouchDispatcher::touchesBegan(const std::vector<Touch*>& touches) { dispatch(touches, Phase::Began); }
void TouchDispatcher::touchesMoved(const std::vector<Touch*>& touches) { dispatch(touches, Phase::Moved); }
void TouchDispatcher::touchesEnded(const std::vector<Touch*>& touches) { dispatch(touches, Phase::Ended); }
void TouchDispatcher::touchesCancelled(const std::vector<Touch*>& touches) {
    dispatch(touches, Phase::Cancelled);
}

void TouchDispatcher::dispatch(const std::vector<Touch*>& touches, Phase phase) {
    if (touches.empty()) return;
    ++dispatchDepth_;
    // The outermost delivery reuses the member lists; a nested one (a handler feeding touches) its own.
    std::vector<Touch*> nested, nestedBatch;
    // A nested delivery that refilled the shared lists would change them under the outer loop
    // still reading them.
    std::vector<Touch*>& remaining = dispatchDepth_ == 1 ? remaining_ : nested;
    std::vector<Touch*>& batch = dispatchDepth_ == 1 ? batch_ : nestedBatch;
    // While disabled nothing is handed out; a touch that began meanwhile is nobody's, so it stays off
    // until it is lifted.
    if (enabled_) {
        remaining.assign(touches.begin(), touches.end());
        dispatchTargeted(remaining, phase);
        if (!remaining.empty()) dispatchStandard(remaining, batch, phase);
    }
    // Runs even while disabled, so a claim made earlier does not outlive its touch. It comes after
    // delivery, since standard handlers need their claims to receive the end.
    if (phase == Phase::Ended || phase == Phase::Cancelled) forget(touches);
    if (--dispatchDepth_ == 0) applyPendingChanges();
}

// A lifted touch is nobody's any more (a new touch may come at the same address).
void TouchDispatcher::forget(const std::vector<Touch*>& touches) {
    for (auto* list : {&targeted_, &standard_})
        for (Handler& handler : *list)
            if (!handler.claimed.empty())
                std::erase_if(handler.claimed, [&touches](Touch* claimed) {
                    return std::find(touches.begin(), touches.end(), claimed) != touches.end();
                });
}

void TouchDispatcher::dispatchTargeted(std::vector<Touch*>& remaining, Phase phase) {
    if (targeted_.empty()) return;
    // Each touch of the original list in turn; a swallowed one leaves `remaining`.
    for (std::size_t t = 0; t < remaining.size();) {
        Touch* touch = remaining[t];
        bool swallowed = false;
        for (std::size_t h = 0; h < targeted_.size() && !swallowed; ++h)
            swallowed = deliverTargeted(targeted_[h], touch, phase);
        if (swallowed)
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(t));
        else
            ++t;
    }
}

// Returns true when the handler swallows the touch.
bool TouchDispatcher::deliverTargeted(Handler& handler, Touch* touch, Phase phase) {
    if (!handler.delegate) return false;
    // The handler's slot stays put during delivery (additions wait; removals only clear it).
    TouchDelegate* delegate = handler.delegate;
    const bool swallows = handler.swallows;
    if (phase == Phase::Began) {
        // A handler that declines the beginning gets no claim and so hears nothing more of this
        // touch.
        if (!delegate->touchBegan(touch)) return false;
        // The slot was cleared during the call, so adding a claim would tie the touch to nobody.
        // The swallow setting still applies to this beginning.
        if (handler.delegate != delegate) return swallows;  // removed itself while claiming
        handler.claimed.push_back(touch);
        return swallows;
    }
    auto& claimed = handler.claimed;
    auto found = std::find(claimed.begin(), claimed.end(), touch);
    if (found == claimed.end()) return false;
    // Dropped before the callback because the delegate may remove itself there, which clears
    // `claimed` and would invalidate `found`.
    if (phase != Phase::Moved) claimed.erase(found);
    switch (phase) {
        case Phase::Moved: delegate->touchMoved(touch); break;
        case Phase::Ended: delegate->touchEnded(touch); break;
        case Phase::Cancelled: delegate->touchCancelled(touch); break;
        case Phase::Began: break;
    }
    return swallows;
}

// A standard handler gets the moves and the end of the touches it saw begin, and only those.
void TouchDispatcher::dispatchStandard(const std::vector<Touch*>& remaining, std::vector<Touch*>& batch,
                                       Phase phase) {
    for (std::size_t h = 0; h < standard_.size(); ++h) {
        TouchDelegate* delegate = standard_[h].delegate;
        if (!delegate) continue;
        // The reference holds through the callbacks because standard_ neither grows nor shrinks
        // during delivery.
        std::vector<Touch*>& seen = standard_[h].claimed;
        if (phase == Phase::Began) {
            // Recorded before the callback, so a delegate that removes itself inside it ends with
            // an empty list, and moves fed from inside it already find their claim.
            seen.insert(seen.end(), remaining.begin(), remaining.end());
            delegate->touchesBegan(remaining);
            continue;
        }
        // Refilled for each handler: with A and B moving, a handler that saw only A begin gets a
        // batch of just A, and one that saw neither is not called.
        batch.clear();
        for (Touch* touch : remaining)
            if (std::find(seen.begin(), seen.end(), touch) != seen.end()) batch.push_back(touch);
        if (batch.empty()) continue;
        switch (phase) {
            case Phase::Moved: delegate->touchesMoved(batch); break;
            case Phase::Ended: delegate->touchesEnded(batch); break;
            case Phase::Cancelled: delegate->touchesCancelled(batch); break;
            case Phase::Began: break;
        }
    }
}

} // namespace platform
