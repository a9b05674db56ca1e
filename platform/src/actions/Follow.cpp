#include "platform/actions/Follow.h"

#include <cmath>

#include "Autoreleased.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Node.h"

namespace platform {

Follow* Follow::create(Node* followed, Rect worldBoundary) {
    if (!followed) return nullptr;
    return autoreleased(new Follow(followed, worldBoundary));
}

Follow::Follow(Node* followed, Rect worldBoundary)
    : followed_(followed),
      boundary_(worldBoundary),
      hasBoundary_(worldBoundary.size.width > 0 && worldBoundary.size.height > 0) {}

Vec2 Follow::followedPointInTarget() const {
    Node* parent = followed_->parent();
    Vec2 point = followed_->position();
    if (!parent || parent == target_) return point;
    return target_->convertToNodeSpace(parent->convertToWorldSpace(point));
}

// The shift that keeps [low, high] (the world's edges in the parent's space, before the shift)
// covering [0, window]; a world narrower than the window is centred in it.
float Follow::clampShift(float shift, float low, float high, float window) const {
    float most = -low;             // the left/bottom edge may not come inside the window
    float least = window - high;   // nor the right/top edge
    if (least > most) return (least + most) / 2;
    if (shift > most) return most;
    if (shift < least) return least;
    return shift;
}

void Follow::step(float) {
    if (!target_) return;
    Size window = Runtime::winSize();
    const AffineTransform& toParent = target_->nodeToParentTransform();
    Vec2 shown = toParent.apply(followedPointInTarget());
    // A layer shrunk to nothing has no place for the followed node: keep the last shift.
    if (!std::isfinite(shown.x) || !std::isfinite(shown.y)) return;
    Vec2 shift = Vec2(window.width / 2, window.height / 2) - shown;
    if (hasBoundary_) {
        Vec2 low = toParent.apply(boundary_.origin);
        Vec2 high = toParent.apply(Vec2(boundary_.maxX(), boundary_.maxY()));
        shift.x = clampShift(shift.x, std::min(low.x, high.x), std::max(low.x, high.x), window.width);
        shift.y = clampShift(shift.y, std::min(low.y, high.y), std::max(low.y, high.y), window.height);
    }
    target_->setPosition(target_->position() + shift);
}

bool Follow::isDone() const { return followed_->referenceCount() <= 1; }

Follow* Follow::clone() const { return create(followed_.get(), hasBoundary_ ? boundary_ : Rect()); }

} // namespace platform
