#pragma once

namespace platform {

class Action;
class Node;

// What a node asks of whatever runs its actions. The scene module sits below the actions, so nodes
// see the runner only through this interface; the action manager implements it and the director
// installs it in the runtime.
class ActionRunner {
public:
    ActionRunner(const ActionRunner&) = delete;
    ActionRunner& operator=(const ActionRunner&) = delete;

    virtual void addAction(Action* action, Node* target, bool paused) = 0;
    virtual void removeAllActionsFromTarget(Node* target) = 0;
    virtual void removeAction(Action* action) = 0;
    virtual void removeActionByTag(int tag, Node* target) = 0;
    virtual void removeAllActionsByTag(int tag, Node* target) = 0;
    virtual Action* actionByTag(int tag, Node* target) const = 0;
    virtual unsigned numberOfRunningActionsInTarget(Node* target) const = 0;
    virtual void pauseTarget(Node* target) = 0;
    virtual void resumeTarget(Node* target) = 0;
    virtual bool isTargetPaused(Node* target) const = 0;
    // Steps every running action by dt (the scheduler calls it first in every update).
    virtual void update(float dt) = 0;

protected:
    ActionRunner() = default;
    ~ActionRunner() = default;
};

} // namespace platform
