/*
 * Blends the target's colour from whatever it is at the start to a fixed end colour. The start
 * colour is read in startWithTarget, not at creation, so a clone can run on a node of another
 * colour.
 */
#include "platform/actions/TintTo.h"

#include "Autoreleased.h"
#include "ColorMath.h"
#include "platform/scene/Node.h"

namespace platform {

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return autoreleased(new TintTo(duration, Color3B{red, green, blue}));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->color();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B{mixChannel(start_.r, end_.r, t), mixChannel(start_.g, end_.g, t),
                              mixChannel(start_.b, end_.b, t)});
}

TintTo* TintTo::clone() const { return create(duration_, end_.r, end_.g, end_.b); }

} // namespace platform
