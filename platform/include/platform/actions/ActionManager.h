#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/ObjectPool.h"
#include "platform/base/PointerMap.h"
#include "platform/runtime/ActionRunner.h"

namespace platform {

class Action;
class Node;

// Runs the actions of every node. Actions are kept per target node in the order they were added;
// targets are stepped in the order they first got an action, so a run is deterministic.
//
// Ownership: the manager retains every action it runs and every target node that has at least one
// action, so neither can be freed while an action still refers to it; both are released once the
// node's last action is finished or removed.
//
// Safety: update() may be re-entered through the actions' call-backs: removing an action, every
// action of a node (also the one calling back), removing actions by tag, adding new actions or
// removing the target node from its parent are all allowed while an update runs. A removed action
// is stopped at once (it forgets its target and never calls back again) and stops counting; the
// manager lets go of it (and of a target left without actions) only when its outermost operation
// ends, so no step in progress loses its object. Actions added during an update first run in the
// next one.
class ActionManager final : public ActionRunner {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target (startWithTarget at once) and retains it. paused only applies
    // when the target has no running actions yet; otherwise the target keeps its paused state.
    // An action that is already running (on any node) is refused with a warning.
    void addAction(Action* action, Node* target, bool paused) override;

    void removeAllActionsFromTarget(Node* target) override;
    void removeAction(Action* action) override;
    // Removes the first running action of the target with this tag (in the order they were added).
    void removeActionByTag(int tag, Node* target) override;
    // Removes every running action of the target with this tag.
    void removeAllActionsByTag(int tag, Node* target) override;

    // The first running action of the target with this tag, or nullptr.
    Action* actionByTag(int tag, Node* target) const override;
    // Actions of the target added and not yet done nor removed.
    unsigned numberOfRunningActionsInTarget(Node* target) const override;

    void pauseTarget(Node* target) override;
    void resumeTarget(Node* target) override;
    bool isTargetPaused(Node* target) const override;

    // Steps every action of every unpaused target by dt; an action that is done afterwards is
    // stopped and removed in this same update.
    void update(float dt) override;
    // Stops and releases everything (tests, director reset).
    void removeAll();

    // Number of targets with actions (tests and diagnostics).
    std::size_t targetCount() const { return byTarget_.size(); }

private:
    struct Slot {
        Action* action = nullptr;  // retained; nullptr once removed (erased by the next flush)
        std::uint64_t addedDuring = 0;  // the update under way when it was added (0: none)
    };
    struct Element {
        Node* target = nullptr;    // retained while the element exists
        std::vector<Slot> slots;
        bool paused = false;
        bool dirty = false;        // holds cleared slots (listed in dirtyElements_)
        bool retired = false;      // left without actions; dropped from order_ in a later flush
    };
    // Defers releases while any manager operation runs; the outermost one flushes on exit.
    class Busy;

    Element* find(const Node* target) const;
    Element& elementFor(Node* target, bool paused);
    void clearSlot(Element& element, std::size_t index);
    void clearAllSlots(Element& element);
    void updateElement(Element& element, float dt);
    void flush();
    void collectEmptyElements();

    // Elements come from the pool and go back to it once dropped from order_.
    ObjectPool<Element> elements_;
    std::vector<Element*> order_;
    PointerMap<Element*> byTarget_;
    int busyDepth_ = 0;
    bool updating_ = false;
    std::uint64_t updateNumber_ = 0;  // counts updates; the current one while updating
    std::size_t retiredCount_ = 0;
    // Scratch lists of the flush, kept as members so a frame's clean-up reuses their memory.
    std::vector<Element*> dirtyElements_;
    std::vector<Action*> pendingReleases_;
    std::vector<Action*> releasing_;
    std::vector<Node*> droppedTargets_;
    std::vector<Node*> releasingTargets_;
};

} // namespace platform
