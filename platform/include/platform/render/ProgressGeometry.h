#pragma once

#include "platform/base/Geometry.h"

namespace platform {

// The part of a box that a progress figure covers, in fractions of the box (0..1 from the
// bottom-left corner). Used by progress timers and by the wipe transitions.
class ProgressGeometry {
public:
    // Most points a radial figure has: centre, start, four corners, end.
    static constexpr int kMaxRadialPoints = 7;

    // A sweep from twelve o'clock around the centre, clockwise unless counterClockwise, covering the
    // fraction (0..1) of the full turn: a fan, out[0] the centre. Returns the number of points
    // (0 when nothing is covered).
    static int radial(Size box, Vec2 centre, float fraction, bool counterClockwise,
                      Vec2 (&out)[kMaxRadialPoints]);
    // A bar growing from the midpoint; each axis follows the fraction by its change rate (0..1):
    // rate 1 grows from nothing to the full side, rate 0 keeps the full side.
    static Rect bar(Vec2 midpoint, Vec2 changeRate, float fraction);
};

} // namespace platform
