/*
 * Sorts each touch into a swipe, a long tap or a counted tap when it is lifted. touchesBegan
 * records the time and place, touchesMoved marks movement, and touchesEnded tries detectSwipe
 * first and countTap only if that fails. Single and double taps are reported later, by tapHandler,
 * once a one-shot timer has run out.
 */
#include "XTLayer.h"

#include <cmath>
#include <cstdlib>

#include "platform/director/Director.h"

bool XTLayer::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

std::int32_t XTLayer::millisecondNow() {
    const double ms = std::floor(platform::Director::shared().totalTime() * 1000.0);
    // Wraps like a 32-bit clock instead of overflowing.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(ms)));
}

std::vector<platform::Touch*> XTLayer::xtAllTouchextromSet(const std::vector<platform::Touch*>& touches) {
    return touches;
}

platform::Vec2 XTLayer::pointOf(const std::vector<platform::Touch*>& touches) const {
    std::vector<platform::Touch*> all = xtAllTouchextromSet(touches);
    // Only the first touch counts, in the layer's own coordinates; an empty set gives the default
    // point.
    return all.empty() ? platform::Vec2() : convertTouchToNodeSpace(all.front());
}

void XTLayer::touchesBegan(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    moved_ = false;
    timeStamp_ = millisecondNow();
    touchDownPoint_ = previousPoint_ = pointOf(touches);
    xtTouchesBegan(touchDownPoint_);
    xtTouchesBegan(touches);
}

void XTLayer::touchesMoved(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    moved_ = true;
    currentPoint_ = pointOf(touches);
    xtTouchesMoved(currentPoint_);
    xtTouchesMoved(touches);
}

void XTLayer::touchesEnded(const std::vector<platform::Touch*>& touches) {
    if (touches.empty()) return;
    const std::int32_t dt = millisecondNow() - timeStamp_;
    // Stored before the gestures are sorted out, because countTap and tapHandler report this
    // point. The gesture hooks for swipes and long taps run before the xtTouchesEnded hooks.
    touchUpPoint_ = pointOf(touches);
    const float dx = touchDownPoint_.x - touchUpPoint_.x;
    const float dy = touchDownPoint_.y - touchUpPoint_.y;
    if (!detectSwipe(dx, dy, dt)) countTap(dt);
    xtTouchesEnded(touchUpPoint_);
    xtTouchesEnded(touches);
}

// The differences are down minus up, so a negative dx is a move to the right. In a window 1000
// wide, dx = -400 in 200 ms gives 40000 > 30000: a swipe right of 400 points at 2 points per ms.
// An exact diagonal (ax equal to ay) is no swipe.
bool XTLayer::detectSwipe(float dx, float dy, std::int32_t dt) {
    if (static_cast<float>(dt) >= swipeMaximumTime_) return false;
    const platform::Size window = platform::Director::shared().winSize();
    // A touch lifted in the frame it went down has dt 0; it counts as 1 ms for the speed.
    const double millis = dt > 0 ? dt : 1;
    const float ax = std::fabs(dx), ay = std::fabs(dy);
    // "More than minimum per cent of the window" as a product: dx / W * 100 rounds an exact 30 %
    // up past 30 in floating point, where 100 |dx| and 30 W compare exactly.
    if (ax > ay && ax * 100.0f > swipeMinimumDistance_ * window.width) {
        swipeDirection_ = dx < 0 ? XTTouchDirectionRight : XTTouchDirectionLeft;
        xtSwipeGesture(swipeDirection_, ax, static_cast<float>(ax / millis));
        return true;
    }
    if (ax < ay && ay * 100.0f > swipeMinimumDistance_ * window.height) {
        swipeDirection_ = dy < 0 ? XTTouchDirectionUp : XTTouchDirectionDown;
        xtSwipeGesture(swipeDirection_, ay, static_cast<float>(ay / millis));
        return true;
    }
    return false;
}

void XTLayer::countTap(std::int32_t dt) {
    // A long tap is reported on lifting, not while the finger is held, and does not add to the tap
    // count.
    if (static_cast<float>(dt) >= longTapTime_) {
        xtLongTapGesture(touchUpPoint_);
        return;
    }
    // Only the first tap starts the timer; a second one within the window just raises the count.
    if (tapCount_ == 0) {
        timeStamp_ = millisecondNow();
        scheduleOnce(platform::timerSelector(&XTLayer::tapHandler), doubleTapWindow_ / 1000.0f);
    }
    ++tapCount_;
}

void XTLayer::tapHandler(float) {
    unschedule(platform::timerSelector(&XTLayer::tapHandler));
    // The count is cleared before a hook runs, so the next tap starts a new window. Three or more
    // taps report nothing. `moved_` describes the latest touch and rules out a single tap only,
    // not a double one.
    const int count = tapCount_;
    tapCount_ = 0;
    if (count == 1 && !moved_)
        xtTapGesture(touchUpPoint_);
    else if (count == 2)
        xtDoubleTapGesture(touchUpPoint_);
}
