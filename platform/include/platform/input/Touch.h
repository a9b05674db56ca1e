#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

// One finger on the screen, from touch-down to touch-up. Locations are in points (origin at the
// bottom left of the design area); the view location is in pixels of the frame (origin top left).
class Touch : public Ref {
public:
    static Touch* create(int id, Vec2 locationInPoints, Vec2 locationInView);

    int id() const { return id_; }
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previousLocation_; }
    Vec2 startLocation() const { return startLocation_; }
    Vec2 locationInView() const { return locationInView_; }
    Vec2 previousLocationInView() const { return previousLocationInView_; }
    Vec2 delta() const { return location_ - previousLocation_; }

    // A new position of the finger; the current one becomes the previous one.
    void moveTo(Vec2 locationInPoints, Vec2 locationInView);

private:
    Touch(int id, Vec2 locationInPoints, Vec2 locationInView);

    int id_;
    Vec2 location_, previousLocation_, startLocation_;
    Vec2 locationInView_, previousLocationInView_;
};

} // namespace platform
