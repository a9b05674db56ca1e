/*
 * Shifts the target's colour by signed amounts per channel, measured from the colour it has when
 * the action starts.
 */
#include "platform/actions/TintBy.h"

#include "Autoreleased.h"
#include "ColorMath.h"
#include "platform/scene/Node.h"

namespace platform {

TintBy* TintBy::create(float duration, std::int16_t deltaRed, std::int16_t deltaGreen, std::int16_t deltaBlue) {
    return autoreleased(new TintBy(duration, deltaRed, deltaGreen, deltaBlue));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->color();
}

void TintBy::update(float t) {
    if (!target_) return;
    // The end value is summed in float: 200 plus a delta of 100 reaches mixChannel as 300 and does
    // not wrap round in 8 bits first.
    target_->setColor(Color3B{mixChannel(start_.r, float(start_.r) + deltaRed_, t),
                              mixChannel(start_.g, float(start_.g) + deltaGreen_, t),
                              mixChannel(start_.b, float(start_.b) + deltaBlue_, t)});
}

TintBy* TintBy::clone() const { return create(duration_, deltaRed_, deltaGreen_, deltaBlue_); }

TintBy* TintBy::reverse() const {
    // Negating a 16-bit value yields an int, so it has to be cast back.
    return create(duration_, static_cast<std::int16_t>(-deltaRed_), static_cast<std::int16_t>(-deltaGreen_),
                  static_cast<std::int16_t>(-deltaBlue_));
}

} // namespace platform
