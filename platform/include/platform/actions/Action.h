#pragma once

#include "platform/base/Ref.h"

namespace platform {

class Node;

// Something that changes a node over time (or at once). An action runs on one node at a time: the
// action manager calls startWithTarget when it is added, then step(dt) every frame until isDone(),
// then stop(). stop() forgets the target; a stopped action never touches its node or calls back
// again until it is started anew.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A fresh, not yet started copy (autoreleased).
    virtual Action* clone() const = 0;
    // The opposite action (autoreleased), or nullptr where none exists.
    virtual Action* reverse() const;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by dt seconds of frame time.
    virtual void step(float dt);
    // Sets the state at progress t; 0 is the start and 1 the end for interval actions. Eases may
    // pass values slightly outside [0, 1].
    virtual void update(float t);
    virtual bool isDone() const;

    // The node the action changes while it runs; nullptr when not running.
    Node* target() const { return target_; }
    // The node the action was last started on (kept after stop, for the manager's bookkeeping).
    Node* originalTarget() const { return originalTarget_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
    // Changes on every start and stop. An action that runs children or call-backs compares it
    // before and after each of them: a change means it was stopped (or restarted) from inside, and
    // it must not go on with the old run.
    unsigned runId_ = 0;
};

} // namespace platform
