#pragma once

#include "platform/actions/Action.h"
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"

namespace platform {

// Keeps the node it runs on (usually a layer) placed so that the followed node appears at the centre
// of the window: every step moves the layer by the followed node's distance from the centre. The
// followed node is normally a child of the layer; any node in its subtree works too, and a node in no
// tree at all is read as a point of the layer's space.
//
// With a world boundary (a rectangle in the layer's space, non-empty) the layer never shows anything
// outside it: near an edge the followed node moves off the centre instead; a world smaller than the
// window is centred.
//
// It retains the followed node. It is never done while someone else holds the followed node too (it
// lives on in a tree, or elsewhere); once this action is the only holder left, it places the layer one
// last time and finishes.
class Follow : public Action {
public:
    // nullptr when the followed node is missing.
    static Follow* create(Node* followed, Rect worldBoundary = Rect());

    Node* followedNode() const { return followed_.get(); }
    bool isBoundarySet() const { return hasBoundary_; }

    void step(float dt) override;
    bool isDone() const override;
    Follow* clone() const override;

protected:
    Follow(Node* followed, Rect worldBoundary);

private:
    Vec2 followedPointInTarget() const;
    float clampShift(float shift, float low, float high, float window) const;

    RefPtr<Node> followed_;
    Rect boundary_;
    bool hasBoundary_;
};

} // namespace platform
