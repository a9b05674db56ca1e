/*
 * Keeps the current and previous position of a touch in points and in view coordinates, plus its
 * start in points. create returns an autoreleased object, so a caller that keeps it must retain
 * it.
 */
#include "platform/input/Touch.h"

namespace platform {

Touch* Touch::create(int id, Vec2 locationInPoints, Vec2 locationInView) {
    auto* touch = new Touch(id, locationInPoints, locationInView);
    touch->autorelease();
    return touch;
}

Touch::Touch(int id, Vec2 locationInPoints, Vec2 locationInView)
    : id_(id),
      location_(locationInPoints),
      previousLocation_(locationInPoints),
      startLocation_(locationInPoints),
      locationInView_(locationInView),
      previousLocationInView_(locationInView) {}

void Touch::moveTo(Vec2 locationInPoints, Vec2 locationInView) {
    // Saved before being overwritten: after moves from 1 to 4 to 9, previous is 4.
    previousLocation_ = location_;
    previousLocationInView_ = locationInView_;
    location_ = locationInPoints;
    locationInView_ = locationInView;
}

} // namespace platform
