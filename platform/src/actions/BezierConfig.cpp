/*
 * Evaluates a cubic Bezier curve, whose weights sum to 1 and give p0 at t = 0 and p3 at t = 1.
 */
#include "platform/actions/BezierConfig.h"

namespace platform {

Vec2 bezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

} // namespace platform
