#pragma once

#include <vector>

namespace platform {

class Touch;

// Receives touches from the touch dispatcher. How a delegate is registered decides which hooks it gets:
// - as a standard handler: the multi-touch hooks, with the touches no swallowing handler claimed;
// - as a targeted handler: one touch at a time; touchBegan returns true to claim the touch, and only a
//   claimed touch's moves and end are delivered.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    virtual void touchesBegan(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesMoved(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesEnded(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesCancelled(const std::vector<Touch*>& touches) { (void)touches; }

    virtual bool touchBegan(Touch* touch) { (void)touch; return false; }
    virtual void touchMoved(Touch* touch) { (void)touch; }
    virtual void touchEnded(Touch* touch) { (void)touch; }
    virtual void touchCancelled(Touch* touch) { (void)touch; }
};

// The two roles share one interface; the names say how the delegate is meant to be registered.
using StandardTouchDelegate = TouchDelegate;
using TargetedTouchDelegate = TouchDelegate;

} // namespace platform
