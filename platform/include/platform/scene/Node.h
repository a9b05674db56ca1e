#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/base/Selectors.h"
#include "platform/render/Drawable.h"

namespace platform {

class Action;
class Renderer;
class Touch;

// The element of the scene tree. A node has a place in its parent (position, anchor point, scale,
// rotation, skew), a look (visible, opacity, colour), an identity (tag, user data) and a life: it is
// "running" while it belongs to the running scene, and only then do its timers and actions advance.
//
// Ownership: addChild retains the child, removal releases it; a node frees its children when it is
// freed. Removal with cleanup (the default) also stops the removed node's actions and timers, all the
// way down its subtree.
//
// Drawing order: children are kept sorted by z-order, then by order of arrival (a child that is
// reordered arrives again). visit() draws the children with z < 0, the node itself, then the rest.
class Node : public Ref, public Drawable {
public:
    static Node* create();
    ~Node() override;

    virtual bool init();

    // [SECTION] Tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    // The first child with the tag, nullptr when none.
    Node* childByTag(int tag) const;
    // In drawing order: z-order, then order of arrival.
    const std::vector<Node*>& children() const { return children_; }
    std::size_t childrenCount() const { return children_.size(); }
    Node* parent() const { return parent_; }
    virtual void reorderChild(Node* child, int zOrder);
    int zOrder() const { return zOrder_; }
    // Children are always kept sorted; kept for callers that sort explicitly.
    void sortChildren() {}

    // [SECTION] Transform
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 position() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }

    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The X scale (a uniform scale sets both).
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }

    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float rotation() const { return rotation_; }
    // Degrees; a skew X tilts vertical lines, a skew Y tilts horizontal lines.
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float skewX() const { return skewX_; }
    float skewY() const { return skewY_; }

    // Fractions (0..1) of the content size; the point about which the node scales and rotates and
    // which its position places (unless the anchor point is ignored for the position).
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPoint() const { return anchorPoint_; }
    Vec2 anchorPointInPoints() const { return anchorPointInPoints_; }
    virtual void setContentSize(Size size);
    Size contentSize() const { return contentSize_; }
    // When true the position places the node's bottom-left corner (layers, scenes, menus); scaling
    // and rotation still happen about the anchor point.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    const AffineTransform& nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    // Kept until this node or an ancestor moves, turns, scales, skews, changes its anchor or content
    // size, or the node changes parent: hit tests and the scene dump ask for it many times a frame.
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // Node space measured from the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle through the node-to-parent transform.
    Rect boundingBox() const;

    // [SECTION] Look
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t opacity() const { return opacity_; }
    // The opacity as drawn: this node's times the parent's displayed opacity when the parent cascades
    // (and so on up). Kept until an opacity, colour or cascade flag on the way up, or the parent,
    // changes: every drawing node asks for it every frame.
    std::uint8_t displayedOpacity() const;
    virtual void setColor(Color3B color);
    Color3B color() const { return color_; }
    Color3B displayedColor() const;
    // Whether this node's opacity / colour carries over to its children.
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // [SECTION] Identity
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setUserData(void* data) { userData_ = data; }
    void* userData() const { return userData_; }
    // The platform kind of the node ("Node", "Sprite", "Layer", ...), used by the scene dump.
    virtual const char* kindName() const { return "Node"; }

    // [SECTION] Life
    // Entering the running scene: children first, then this node's timers and actions resume.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    // Leaving the running scene: this node's timers and actions pause, then the children leave.
    virtual void onExit();
    virtual void onExitTransitionDidStart();
    bool isRunning() const { return running_; }
    // Stops this node's actions and timers and those of its whole subtree.
    virtual void cleanup();

    // [SECTION] Actions (through the director's action manager)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // [SECTION] Timers (through the director's scheduler)
    // Every frame, forever.
    void schedule(SelectorTimer selector);
    // Every interval seconds (0: every frame), forever.
    void schedule(SelectorTimer selector, float interval);
    // Every interval seconds, repeat extra runs after the first, the first after delay seconds.
    // Scheduling a selector that is already scheduled only changes its interval.
    void schedule(SelectorTimer selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(SelectorTimer selector, float delay);
    void unschedule(SelectorTimer selector);
    // Every timer of the node, its per-frame step included.
    void unscheduleAllSelectors();
    bool isScheduled(SelectorTimer selector) const;
    // The per-frame step: update(dt) every frame.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // [SECTION] Drawing (the renderer)
    // Draws the children with z < 0, the node itself, then the other children; skips an invisible
    // node and its subtree.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    // Draws a node with its subtree another way when it returns true (a grid effect shows the subtree
    // deformed). The grid effects sit above this module and install it when one first starts.
    using VisitOverride = bool (*)(Node& node, Renderer& renderer, const AffineTransform& parentToWorld);
    static void setVisitOverride(VisitOverride hook);
    // Draws the node itself; nothing for a plain node.
    virtual void draw(Renderer& renderer, const AffineTransform& toWorld);

    // For factories and subclasses; a node lives on the heap and is freed by release().
    Node();

protected:
    // Called when a transform property changed.
    void markTransformDirty() {
        transformDirty_ = true;
        invalidateWorldTransform();
    }

private:
    // Each marks this node and its subtree. A node whose cache is stale has a stale subtree (a cache
    // is only ever filled after the parent's), so the walk stops at the first stale node.
    void invalidateWorldTransform();
    void invalidateDisplayedLook();
    const AffineTransform& cachedWorldTransform() const;
    void refreshDisplayedLook() const;
    void insertChildSorted(Node* child);
    void detachChild(Node* child, bool cleanup);
    void updateAnchorPointInPoints();

    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    int zOrder_ = 0;
    std::uint64_t orderOfArrival_ = 0;

    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    Vec2 anchorPoint_;
    Vec2 anchorPointInPoints_;
    Size contentSize_;
    bool ignoreAnchorPointForPosition_ = false;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
    mutable AffineTransform worldTransform_;
    mutable AffineTransform worldInverse_;
    mutable bool worldDirty_ = true;
    mutable bool worldInverseDirty_ = true;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_ = Color3B::white();
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    mutable std::uint8_t displayedOpacity_ = 255;
    mutable Color3B displayedColor_ = Color3B::white();
    mutable bool lookDirty_ = true;

    int tag_ = -1;
    void* userData_ = nullptr;
    bool running_ = false;
    // Timers and actions of a node start paused until it runs (and while paused explicitly).
    bool schedulerPaused_ = true;
};

} // namespace platform
