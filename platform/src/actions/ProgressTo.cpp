/*
 * Drives a progress timer's percentage from its value at start to a given end. A target of another
 * type is warned about and leaves timer_ null, which makes update() do nothing.
 */
#include "platform/actions/ProgressTo.h"

#include "Autoreleased.h"
#include "platform/base/Log.h"
#include "platform/scene/ProgressTimer.h"

namespace platform {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return autoreleased(new ProgressTo(duration, percentage));
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    timer_ = dynamic_cast<ProgressTimer*>(target);
    if (!timer_) {
        Log::warnOnce("ProgressTo.notTimer", "ProgressTo runs on a node that is not a progress timer");
        return;
    }
    from_ = timer_->percentage();
}

void ProgressTo::stop() {
    timer_ = nullptr;
    ActionInterval::stop();
}

void ProgressTo::update(float t) {
    // The end value is set exactly from t = 1 on, free of rounding.
    if (timer_) timer_->setPercentage(t >= 1 ? to_ : from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

} // namespace platform
