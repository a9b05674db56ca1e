#pragma once

#include "platform/base/Geometry.h"

namespace platform {

// A cubic Bezier path: two control points and the end point (the start is the node's position).
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// The cubic Bezier point at t for the four points.
Vec2 bezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

} // namespace platform
