#include "platform/actions/ActionManager.h"

#include <algorithm>

#include "platform/actions/Action.h"
#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace platform {

class ActionManager::Busy {
public:
    explicit Busy(ActionManager& manager) : manager_(manager) { ++manager_.busyDepth_; }
    ~Busy() {
        if (--manager_.busyDepth_ == 0) manager_.flush();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    ActionManager& manager_;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAll(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
    Element* const* found = byTarget_.find(target);
    return found ? *found : nullptr;
}

ActionManager::Element& ActionManager::elementFor(Node* target, bool paused) {
    if (Element* existing = find(target)) return *existing;
    Element* element = elements_.acquire();
    // A recycled element keeps the capacity of its slots.
    element->slots.clear();
    element->target = target;
    element->paused = paused;
    element->dirty = false;
    element->retired = false;
    target->retain();
    byTarget_.insert(target, element);
    order_.push_back(element);
    return *element;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        Log::warning("ActionManager::addAction: an action and a target are both needed");
        return;
    }
    if (action->target()) {
        Log::warning("ActionManager::addAction: this action is already running on a node");
        return;
    }
    Busy busy(*this);
    Element& element = elementFor(target, paused);
    action->retain();
    element.slots.push_back(Slot{action, updating_ ? updateNumber_ : 0});
    action->startWithTarget(target);
}

// Stops the action in the slot and clears the slot; the flush erases it and releases the action.
void ActionManager::clearSlot(Element& element, std::size_t index) {
    Action* action = element.slots[index].action;
    if (!action) return;
    element.slots[index].action = nullptr;
    if (!element.dirty) dirtyElements_.push_back(&element);
    element.dirty = true;
    pendingReleases_.push_back(action);
    action->stop();
}

// Index loop: a stop() may add actions to this element (the vector may grow) but never erases.
void ActionManager::clearAllSlots(Element& element) {
    for (std::size_t i = 0; i < element.slots.size(); ++i) clearSlot(element, i);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Busy busy(*this);
    if (Element* element = find(target)) clearAllSlots(*element);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Busy busy(*this);
    Element* element = find(action->originalTarget());
    if (!element) return;
    for (std::size_t i = 0; i < element->slots.size(); ++i) {
        if (element->slots[i].action == action) {
            clearSlot(*element, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Busy busy(*this);
    Element* element = find(target);
    if (!element) return;
    for (std::size_t i = 0; i < element->slots.size(); ++i) {
        Action* action = element->slots[i].action;
        if (action && action->tag() == tag) {
            clearSlot(*element, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Busy busy(*this);
    Element* element = find(target);
    if (!element) return;
    for (std::size_t i = 0; i < element->slots.size(); ++i) {
        Action* action = element->slots[i].action;
        if (action && action->tag() == tag) clearSlot(*element, i);
    }
}

Action* ActionManager::actionByTag(int tag, Node* target) const {
    Element* element = find(target);
    if (!element) return nullptr;
    for (const Slot& slot : element->slots) {
        if (slot.action && slot.action->tag() == tag) return slot.action;
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    Element* element = find(target);
    if (!element) return 0;
    return static_cast<unsigned>(std::count_if(element->slots.begin(), element->slots.end(),
                                               [](const Slot& slot) { return slot.action != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt) {
    if (updating_) {
        Log::warning("ActionManager::update called from inside an update; ignored");
        return;
    }
    Busy busy(*this);
    updating_ = true;
    ++updateNumber_;
    // Targets and actions added during this update wait for the next one. Elements are never
    // erased while busy, so the indices stay valid even when order_ grows.
    const std::size_t targetCount = order_.size();
    for (std::size_t i = 0; i < targetCount; ++i) {
        Element& element = *order_[i];
        if (!element.paused && !element.retired) updateElement(element, dt);
    }
    updating_ = false;
}

void ActionManager::updateElement(Element& element, float dt) {
    for (std::size_t i = 0; i < element.slots.size() && !element.paused; ++i) {
        Action* action = element.slots[i].action;
        if (!action || element.slots[i].addedDuring == updateNumber_) continue;
        action->step(dt);
        // The step may have removed this very action; its slot is then already cleared.
        if (element.slots[i].action == action && action->isDone()) clearSlot(element, i);
    }
}

// Erases cleared slots, then releases the removed actions and the targets left without actions.
// A release may free objects whose destructors call back into the manager; those calls only clear
// slots again (the manager counts as busy meanwhile), so the loop runs until nothing is left. The
// work is in proportion to what was removed: only the elements touched are visited, and the order
// of targets sheds its retired elements once they make up half of it.
void ActionManager::flush() {
    ++busyDepth_;
    for (;;) {
        collectEmptyElements();
        if (pendingReleases_.empty() && droppedTargets_.empty()) break;
        releasing_.swap(pendingReleases_);
        for (Action* action : releasing_) action->release();
        releasing_.clear();
        releasingTargets_.swap(droppedTargets_);
        for (Node* target : releasingTargets_) target->release();
        releasingTargets_.clear();
    }
    if (retiredCount_ > 0 && retiredCount_ * 2 >= order_.size()) {
        std::erase_if(order_, [this](Element* element) {
            if (element->retired) elements_.recycle(element);
            return element->retired;
        });
        retiredCount_ = 0;
    }
    --busyDepth_;
}

void ActionManager::collectEmptyElements() {
    for (Element* element : dirtyElements_) {
        auto& slots = element->slots;
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.action; }), slots.end());
        element->dirty = false;
        if (!slots.empty()) continue;
        byTarget_.erase(element->target);
        droppedTargets_.push_back(element->target);
        element->target = nullptr;
        element->retired = true;
        ++retiredCount_;
    }
    dirtyElements_.clear();
}

void ActionManager::removeAll() {
    Busy busy(*this);
    for (std::size_t i = 0; i < order_.size(); ++i) clearAllSlots(*order_[i]);
}

} // namespace platform
