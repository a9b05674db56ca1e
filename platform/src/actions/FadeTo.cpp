/*
 * Blends a node's opacity from its value at the start to a fixed end value.
 */
#include "platform/actions/FadeTo.h"

#include "Autoreleased.h"
#include "ColorMath.h"
#include "platform/scene/Node.h"

namespace platform {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) { return autoreleased(new FadeTo(duration, opacity)); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at every start, so a rerun fades from the opacity the node has then.
    start_ = target->opacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(mixChannel(start_, end_, t));
}

FadeTo* FadeTo::clone() const { return create(duration_, end_); }

} // namespace platform
