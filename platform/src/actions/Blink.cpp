/*
 * Blinks a node by hiding it in the first half of each slice and showing it in the second, then
 * restores the visibility it started with.
 */
#include "platform/actions/Blink.h"

#include <cmath>

#include "Autoreleased.h"
#include "platform/scene/Node.h"

namespace platform {

Blink* Blink::create(float duration, unsigned blinks) { return autoreleased(new Blink(duration, blinks)); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_ || blinks_ == 0) return;
    if (t >= 1) {
        target_->setVisible(originalVisible_);
        return;
    }
    float slice = 1.0f / static_cast<float>(blinks_);
    // With 2 blinks a slice is 0.5, so t = 0.6 leaves 0.1 and hides, while t = 0.8 leaves 0.3 and
    // shows.
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // Comes before the base stop(), which clears target_.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

Blink* Blink::clone() const { return create(duration_, blinks_); }

Blink* Blink::reverse() const { return create(duration_, blinks_); }

} // namespace platform
