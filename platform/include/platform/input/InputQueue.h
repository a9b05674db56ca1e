#pragma once

#include <vector>

#include "platform/base/Geometry.h"

namespace platform {

// What happens to the app as a whole (window minimised and restored, `background` / `foreground`).
enum class LifecycleEvent { Background, Foreground };

// Input gathered between frames (from SDL, a script or a test), delivered at the start of the next
// frame in the order it arrived. Touch positions are in view pixels (origin top left, y down).
struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, BackKey, MenuKey, Lifecycle };
    Kind kind = Kind::TouchDown;
    int touchId = 0;
    Vec2 viewPosition;
    LifecycleEvent lifecycle = LifecycleEvent::Background;
};

class InputQueue {
public:
    void push(const InputEvent& event) { events_.push_back(event); }
    bool empty() const { return events_.empty(); }
    void clear() { events_.clear(); }
    // Hands the queued events over (the queue is empty afterwards); `out` keeps its capacity.
    void takeAll(std::vector<InputEvent>& out) {
        out.clear();
        out.swap(events_);
    }

private:
    std::vector<InputEvent> events_;
};

} // namespace platform
