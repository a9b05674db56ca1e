/*
 * Keeps a tree of reference-counted nodes and gives each its place, look, timers, actions and turn
 * in drawing. A parent retains its children and keeps them sorted by z-order, while the pointer
 * back to the parent holds no reference and is cleared on removal. World transforms and displayed
 * colours are cached and computed on demand; a change marks the node and its subtree stale.
 * Entering, leaving and cleaning up walk the tree, and visit() draws it.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Create.h"
#include "platform/base/Log.h"
#include "platform/input/Touch.h"
#include "platform/runtime/ActionRunner.h"
#include "platform/runtime/Runtime.h"
#include "platform/scheduler/Scheduler.h"

namespace platform {

namespace {
std::uint64_t nextOrderOfArrival = 0;

// One hook for the whole program, not one per node; visit() asks it for each visible node.
Node::VisitOverride visitOverride = nullptr;

Scheduler& scheduler() { return Runtime::scheduler(); }
ActionRunner& actionManager() { return Runtime::actionRunner(); }

// The children as they are now, each retained until the list is done with: a child's onEnter or
// onExit may add or remove nodes. The lists of every walk under way share one stack, so that entering
// or leaving a scene allocates nothing once the stack has grown to the largest family.
class ChildrenSnapshot {
public:
    // The current top of the stack is the start of this walk. Nested snapshots lie on top of one
    // another, so they must end in reverse order, as local variables do.
    explicit ChildrenSnapshot(const std::vector<Node*>& children) : begin_(stack().size()) {
        stack().insert(stack().end(), children.begin(), children.end());
        for (Node* node : children) node->retain();
        end_ = stack().size();
    }
    ~ChildrenSnapshot() {
        // Released from the back: a release may free a node whose teardown walks again and pushes.
        for (std::size_t i = end_; i > begin_; --i) stack()[i - 1]->release();
        stack().resize(begin_);
    }
    // A copy would release the same nodes a second time and cut the shared stack twice.
    ChildrenSnapshot(const ChildrenSnapshot&) = delete;
    ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;

    std::size_t size() const { return end_ - begin_; }
    // By index: a nested walk may grow (and move) the shared stack.
    Node* operator[](std::size_t i) const { return stack()[begin_ + i]; }

private:
    static std::vector<Node*>& stack() {
        static std::vector<Node*> nodes;
        return nodes;
    }
    std::size_t begin_;
    std::size_t end_;
};
} // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
    for (Node* child : children_) {
        // Cleared first, so a child that lives on is not left pointing at a freed parent.
        child->parent_ = nullptr;
        // A child that outlives this node is a root now; the others go without another walk.
        if (child->referenceCount() > 1) {
            child->invalidateWorldTransform();
            child->invalidateDisplayedLook();
        }
        child->release();
    }
    // A node's timers never outlive it (the action manager retains the nodes it runs actions on).
    scheduler().unscheduleAllForTarget(this);
}

bool Node::init() { return true; }

// [SECTION] Tree

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        Log::error("addChild: the child is null");
        return;
    }
    // A node has at most one parent and is never its own child. Either mistake is logged and
    // leaves both nodes unchanged.
    if (child->parent_ || child == this) {
        Log::error("addChild: the node already has a parent (remove it first)");
        return;
    }
    // The child list owns one reference, given back by detachChild or by the destructor.
    child->retain();
    child->tag_ = tag;
    // Set before the insert, which sorts by it.
    child->zOrder_ = zOrder;
    insertChildSorted(child);
    child->parent_ = this;
    // What the child cached was worked out without this parent, so its whole subtree is marked
    // stale.
    child->invalidateWorldTransform();
    child->invalidateDisplayedLook();
    // A child added to a running node enters at once; otherwise it waits for this node's own
    // onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// The binary search needs a list already sorted by z-order. With z-orders 0, 0, 5, a new child of
// z-order 0 goes in at index 2, after its equals and before the 5.
void Node::insertChildSorted(Node* child) {
    child->orderOfArrival_ = ++nextOrderOfArrival;
    // After every child of a lower or equal z-order: ties keep the order of arrival.
    auto position = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                     [](int z, const Node* other) { return z < other->zOrder_; });
    children_.insert(position, child);
}

// Moves the child without touching its reference count or calling the enter and exit hooks. Even
// with an unchanged z-order it goes to the end of its equals, because it counts as newly arrived.
// A node that is not a child here is ignored.
void Node::reorderChild(Node* child, int zOrder) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return;
    // Taken out before zOrder_ changes, so the list searched by the insert is still sorted.
    children_.erase(found);
    child->zOrder_ = zOrder;
    insertChildSorted(child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

// The order matters: exit hooks, then cleanup, then the unlinking. The hooks thus still find the
// child under its parent, and the last step may free it.
void Node::detachChild(Node* child, bool cleanup) {
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The exit hooks may have moved the child already. Searched from the back: removing every child
    // takes them from there, so each is found at once.
    auto found = std::find(children_.rbegin(), children_.rend(), child);
    if (found == children_.rend()) return;
    // base() of a reverse iterator points one element past the one it names, so stepping on first
    // gives the forward iterator of the child itself.
    children_.erase(std::next(found).base());
    // Unlinked and marked stale while the list's reference is still held; after the release the
    // child may be gone.
    child->parent_ = nullptr;
    child->invalidateWorldTransform();
    child->invalidateDisplayedLook();
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = childByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

// The parent's release may free this node, so a caller without a reference of its own must not
// touch it afterwards.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), cleanup);
}

// Looks at direct children only, in list order, so with duplicate tags the one with the lowest
// z-order, then the earliest arrival, wins.
Node* Node::childByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

// [SECTION] Transform

void Node::setPosition(Vec2 position) {
    position_ = position;
    markTransformDirty();
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchorPoint_ = anchor;
    updateAnchorPointInPoints();
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    updateAnchorPointInPoints();
}

// Turns the anchor from a fraction of the size into node units: an anchor of (0.5, 0.5) and a size
// of 80 by 30 give (40, 15). Both setters come through here, so the product follows whichever of
// them changed.
void Node::updateAnchorPointInPoints() {
    anchorPointInPoints_ = {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    markTransformDirty();
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

// Rebuilt only when a setter has marked it dirty. The reference points at the cached member, so
// its value changes with the next rebuild.
const AffineTransform& Node::nodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
    const float radians = rotation_ * kRadiansPerDegree;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // An unskewed node skips the tangent and gets an exact 0.
    const float tanX = skewX_ == 0 ? 0 : std::tan(skewX_ * kRadiansPerDegree);
    const float tanY = skewY_ == 0 ? 0 : std::tan(skewY_ * kRadiansPerDegree);
    // Rotation (clockwise) after skew after scale, about the anchor point.
    AffineTransform t;
    // A point maps to x' = a * x + c * y and y' = b * x + d * y. A rotation of 90 without skew or
    // scale gives about a = 0, b = -1, c = 1, d = 0, so (1, 0) lands on (0, -1): clockwise with y
    // pointing up.
    t.a = (cosine + sine * tanY) * scaleX_;
    t.b = (cosine * tanY - sine) * scaleX_;
    t.c = (cosine * tanX + sine) * scaleY_;
    t.d = (cosine - sine * tanX) * scaleY_;
    Vec2 place = position_;
    // Here position_ places the node's origin instead of its anchor. The added offset cancels the
    // one subtracted below when there is no rotation, skew or scale; those still work about the
    // anchor.
    if (ignoreAnchorPointForPosition_) place += anchorPointInPoints_;
    const Vec2 ap = anchorPointInPoints_;
    // Chosen so that the anchor lands on place. With an anchor of (40, 15), a place of (100, 50)
    // and no rotation or scale, tx is 60 and ty is 35.
    t.tx = place.x - (t.a * ap.x + t.c * ap.y);
    t.ty = place.y - (t.b * ap.x + t.d * ap.y);
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::parentToNodeTransform() const { return nodeToParentTransform().inverse(); }

// Stopping early relies on a rule: below a stale node the whole subtree is stale too.
// cachedWorldTransform() keeps it by refreshing the parent before it clears a node's own flag.
void Node::invalidateWorldTransform() {
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Node* child : children_) child->invalidateWorldTransform();
}

const AffineTransform& Node::cachedWorldTransform() const {
    if (worldDirty_) {
        worldTransform_ = parent_ ? parent_->cachedWorldTransform().concat(nodeToParentTransform())
                                  : nodeToParentTransform();
        worldDirty_ = false;
        // The inverse is left for worldToNodeTransform(), so nodes that are never asked for it do
        // not pay for it.
        worldInverseDirty_ = true;
    }
    return worldTransform_;
}

AffineTransform Node::nodeToWorldTransform() const { return cachedWorldTransform(); }

AffineTransform Node::worldToNodeTransform() const {
    const AffineTransform& world = cachedWorldTransform();
    if (worldInverseDirty_) {
        worldInverse_ = world.inverse();
        worldInverseDirty_ = false;
    }
    return worldInverse_;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

// The AR variants measure from the anchor point, the plain ones from the node's origin.
Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - anchorPointInPoints_;
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + anchorPointInPoints_);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->location()); }

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->location());
}

// The box is in the parent's space, not in the world's.
Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// [SECTION] Look

void Node::setVisible(bool visible) { visible_ = visible; }

// An unchanged value returns early and spares the subtree a needless refresh.
void Node::setOpacity(std::uint8_t opacity) {
    if (opacity_ == opacity) return;
    opacity_ = opacity;
    invalidateDisplayedLook();
}

void Node::setColor(Color3B color) {
    if (color_ == color) return;
    color_ = color;
    invalidateDisplayedLook();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    invalidateDisplayedLook();
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    invalidateDisplayedLook();
}

// Stops early by the same rule as invalidateWorldTransform(); refreshDisplayedLook() keeps it by
// refreshing the parent first.
void Node::invalidateDisplayedLook() {
    if (lookDirty_) return;
    lookDirty_ = true;
    for (Node* child : children_) child->invalidateDisplayedLook();
}

std::uint8_t Node::displayedOpacity() const {
    if (lookDirty_) refreshDisplayedLook();
    return displayedOpacity_;
}

Color3B Node::displayedColor() const {
    if (lookDirty_) refreshDisplayedLook();
    return displayedColor_;
}

// The parent is refreshed first even when it does not cascade: a fresh node never has a stale parent.
void Node::refreshDisplayedLook() const {
    unsigned opacity = opacity_, r = color_.r, g = color_.g, b = color_.b;
    if (parent_) {
        if (parent_->lookDirty_) parent_->refreshDisplayedLook();
        // The parent's displayed value already includes what it inherited, so one step up is
        // enough. An opacity of 128 under a displayed 128 gives 128 * 128 / 255 = 64, rounded
        // down.
        if (parent_->cascadeOpacity_) opacity = opacity * parent_->displayedOpacity_ / 255;
        if (parent_->cascadeColor_) {
            r = r * parent_->displayedColor_.r / 255;
            g = g * parent_->displayedColor_.g / 255;
            b = b * parent_->displayedColor_.b / 255;
        }
    }
    displayedOpacity_ = static_cast<std::uint8_t>(opacity);
    displayedColor_ = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
    lookDirty_ = false;
}

// [SECTION] Life

void Node::onEnter() {
    // Set before the walk, so that a child added by one of the hooks below is entered by addChild.
    running_ = true;
    ChildrenSnapshot snapshot(children_);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        Node* child = snapshot[i];
        // An earlier sibling's hook may have moved this child away, or removed it and added it
        // again, in which case addChild has already entered it. Both cases are skipped.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
    // The node's own timers and actions resume only after its children have entered.
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    ChildrenSnapshot snapshot(children_);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        Node* child = snapshot[i];
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExit() {
    // Mirrors onEnter: the node's own timers and actions stop before its children leave.
    pauseSchedulerAndActions();
    // Cleared before the walk, so a child added by an exit hook is not entered.
    running_ = false;
    ChildrenSnapshot snapshot(children_);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        Node* child = snapshot[i];
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::onExitTransitionDidStart() {
    ChildrenSnapshot snapshot(children_);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        Node* child = snapshot[i];
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

// Ends the actions and timers of the whole subtree, while onExit only pauses them. A node removed
// without cleanup therefore keeps them and resumes them at its next onEnter.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

// [SECTION] Actions

Action* Node::runAction(Action* action) {
    if (!action) {
        Log::error("runAction: the action is null");
        return nullptr;
    }
    // An action started on a paused node is added paused, and resumeSchedulerAndActions() sets it
    // going.
    actionManager().addAction(action, this, schedulerPaused_);
    return action;
}

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    if (action) actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }

Action* Node::actionByTag(int tag) const { return actionManager().actionByTag(tag, const_cast<Node*>(this)); }

unsigned Node::numberOfRunningActions() const {
    return actionManager().numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// [SECTION] Timers

void Node::schedule(SelectorTimer selector) { schedule(selector, 0, kRepeatForever, 0); }

void Node::schedule(SelectorTimer selector, float interval) { schedule(selector, interval, kRepeatForever, 0); }

void Node::schedule(SelectorTimer selector, float interval, unsigned repeat, float delay) {
    scheduler().schedule(selector, this, interval, repeat, delay, schedulerPaused_);
}

void Node::scheduleOnce(SelectorTimer selector, float delay) { schedule(selector, 0, 0, delay); }

void Node::unschedule(SelectorTimer selector) { scheduler().unschedule(selector, this); }

void Node::unscheduleAllSelectors() { scheduler().unscheduleAllForTarget(this); }

bool Node::isScheduled(SelectorTimer selector) const { return scheduler().isScheduled(selector, this); }

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The pointer to the virtual update() reaches the override, so ParticleSystem, for one, gets
    // its own step called.
    scheduler().scheduleUpdate(this, timerSelector(&Node::update), priority, schedulerPaused_);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float dt) { (void)dt; }

// The flag is kept as well as passed on, because timers and actions added later take their
// starting state from it.
void Node::pauseSchedulerAndActions() {
    schedulerPaused_ = true;
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    schedulerPaused_ = false;
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

// [SECTION] Drawing

void Node::setVisitOverride(VisitOverride hook) { visitOverride = hook; }

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Hides the whole subtree, since the children are visited further down.
    if (!visible_) return;
    // Under a grid effect the subtree is drawn into a picture and shown deformed.
    if (visitOverride && visitOverride(*this, renderer, parentToWorld)) return;
    // Built from the matrix the caller passes, not from cachedWorldTransform(), so the subtree is
    // drawn in whatever frame the caller chose.
    const AffineTransform toWorld = parentToWorld.concat(nodeToParentTransform());
    // One index runs through both loops and relies on the sorted list. With z-orders -1, 0 and 2,
    // the first child is drawn, then this node, then the other two on top.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer& renderer, const AffineTransform& toWorld) {
    // A plain node draws nothing.
    (void)renderer;
    (void)toWorld;
}

} // namespace platform
