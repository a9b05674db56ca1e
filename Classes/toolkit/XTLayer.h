#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/input/Touch.h"
#include "platform/scene/Layer.h"

// A layer that turns raw touches into gestures: tap, double tap, long tap and swipe (direction,
// distance in points, speed in points per millisecond), besides forwarding the raw touches. A scene
// derives from it and overrides the hooks it needs (each does nothing here). Times come from the
// director's clock, so headless runs are deterministic.
class XTLayer : public platform::Layer {
public:
    enum XTTouchDirection : int {
        XTTouchDirectionRight = 0,
        XTTouchDirectionLeft = 1,
        XTTouchDirectionDown = 2,
        XTTouchDirectionUp = 3,
    };

    bool init() override;

    // Hooks, in the order they are documented: raw sets, then points, then gestures.
    virtual void xtTouchesBegan(const std::vector<platform::Touch*>& touches) { (void)touches; }
    virtual void xtTouchesMoved(const std::vector<platform::Touch*>& touches) { (void)touches; }
    virtual void xtTouchesEnded(const std::vector<platform::Touch*>& touches) { (void)touches; }
    virtual void xtTouchesBegan(platform::Vec2 position) { (void)position; }
    virtual void xtTouchesMoved(platform::Vec2 position) { (void)position; }
    virtual void xtTouchesEnded(platform::Vec2 position) { (void)position; }
    virtual void xtTapGesture(platform::Vec2 position) { (void)position; }
    virtual void xtDoubleTapGesture(platform::Vec2 position) { (void)position; }
    virtual void xtLongTapGesture(platform::Vec2 position) { (void)position; }
    virtual void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) {
        (void)direction, (void)distance, (void)speed;
    }

    // The clock in milliseconds.
    static std::int32_t millisecondNow();
    // The touches of a set (the layer only ever looks at the first).
    static std::vector<platform::Touch*> xtAllTouchextromSet(const std::vector<platform::Touch*>& touches);
    // Decides between tap and double tap once the double-tap window has passed.
    void tapHandler(float elapsed);

    void touchesBegan(const std::vector<platform::Touch*>& touches) override;
    void touchesMoved(const std::vector<platform::Touch*>& touches) override;
    void touchesEnded(const std::vector<platform::Touch*>& touches) override;

    XTTouchDirection swipeDirection() const { return swipeDirection_; }
    int tapCount() const { return tapCount_; }
    bool hasMoved() const { return moved_; }
    platform::Vec2 touchDownPoint() const { return touchDownPoint_; }
    platform::Vec2 touchUpPoint() const { return touchUpPoint_; }

protected:
    // Per cent of the window width (horizontal) or height (vertical) a swipe must travel, strictly more.
    float swipeMinimumDistance_ = 30.0f;
    // Milliseconds between touch-down and touch-up for a swipe, strictly less.
    float swipeMaximumTime_ = 500.0f;
    // Milliseconds a non-swipe touch must last to be a long tap.
    float longTapTime_ = 2000.0f;
    // Milliseconds the layer waits after a tap for a second one.
    float doubleTapWindow_ = 250.0f;

private:
    platform::Vec2 pointOf(const std::vector<platform::Touch*>& touches) const;
    bool detectSwipe(float dx, float dy, std::int32_t dt);
    void countTap(std::int32_t dt);

    XTTouchDirection swipeDirection_ = XTTouchDirectionRight;
    platform::Vec2 touchDownPoint_;
    platform::Vec2 currentPoint_;
    platform::Vec2 previousPoint_;
    platform::Vec2 touchUpPoint_;
    bool moved_ = false;
    std::int32_t timeStamp_ = 0;
    int tapCount_ = 0;
};
