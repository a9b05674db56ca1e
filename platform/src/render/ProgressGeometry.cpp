/*
 * Works out which part of a box a progress display shows, with y growing upwards. radial() gives a
 * fan of points, the centre first and then the outline of the swept area; bar() gives a rectangle.
 * Both answer in fractions of the box. radial() works in box units until its last step, since in a
 * box that is not square the angles would be wrong in fractions.
 */
#include "platform/render/ProgressGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr float kFullTurn = 6.28318530718f;

// Direction of the sweep angle (0 = up, growing clockwise or counter-clockwise).
Vec2 direction(float angle, bool counterClockwise) {
    float x = std::sin(angle);
    return {counterClockwise ? -x : x, std::cos(angle)};
}

float sweepAngleOf(Vec2 offset, bool counterClockwise) {
    float angle = std::atan2(counterClockwise ? -offset.x : offset.x, offset.y);
    return angle < 0 ? angle + kFullTurn : angle;
}

// Where the ray from the centre leaves the box (w x h).
Vec2 boxExit(Vec2 centre, Vec2 dir, Size box) {
    // A full turn in float leaves a sine slightly above 0. With the centre on the right edge that
    // residue would give t = 0 and end the ray at the centre, so such small components count as
    // parallel to the side.
    constexpr float kTiny = 1e-6f;
    float t = std::numeric_limits<float>::max();
    if (dir.x > kTiny) t = std::min(t, (box.width - centre.x) / dir.x);
    if (dir.x < -kTiny) t = std::min(t, -centre.x / dir.x);
    if (dir.y > kTiny) t = std::min(t, (box.height - centre.y) / dir.y);
    if (dir.y < -kTiny) t = std::min(t, -centre.y / dir.y);
    return centre + dir * std::max(t, 0.0f);
}

} // namespace

int ProgressGeometry::radial(Size box, Vec2 centre, float fraction, bool counterClockwise,
                             Vec2 (&out)[kMaxRadialPoints]) {
    // Written as a negation so that a NaN fraction also gives no points.
    if (!(fraction > 0) || box.width <= 0 || box.height <= 0) return 0;
    fraction = std::min(fraction, 1.0f);
    const Vec2 c{std::clamp(centre.x, 0.0f, 1.0f) * box.width, std::clamp(centre.y, 0.0f, 1.0f) * box.height};
    const float sweep = fraction * kFullTurn;

    struct Corner { float angle; Vec2 point; };
    std::array<Corner, 4> corners{{{0, {0, 0}}, {0, {box.width, 0}}, {0, {box.width, box.height}}, {0, {0, box.height}}}};
    for (Corner& corner : corners) corner.angle = sweepAngleOf(corner.point - c, counterClockwise);
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.angle < b.angle; });

    int count = 0;
    out[count++] = c;
    out[count++] = boxExit(c, direction(0, counterClockwise), box);
    for (const Corner& corner : corners) {
        // A corner at angle 0 or at the sweep itself is skipped, because the rays before and after
        // the loop already end there. A quarter turn from the middle of a square gives (0.5, 0.5),
        // (0.5, 1), (1, 1), (1, 0.5).
        if (corner.angle > 0 && corner.angle < sweep) out[count++] = corner.point;
    }
    out[count++] = boxExit(c, direction(sweep, counterClockwise), box);
    for (int i = 0; i < count; ++i) out[i] = {out[i].x / box.width, out[i].y / box.height};
    return count;
}

Rect ProgressGeometry::bar(Vec2 midpoint, Vec2 changeRate, float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    auto extent = [&](float rate) {
        rate = std::clamp(rate, 0.0f, 1.0f);
        // Rate 0 keeps the full side and rate 1 follows the fraction; rate 0.5 at fraction 0.5
        // gives 0.75.
        return (1 - rate) + rate * fraction;
    };
    const float w = extent(changeRate.x);
    const float h = extent(changeRate.y);
    // The midpoint divides the free space: at 0.5 a width of 0.4 starts at 0.3, so the bar grows
    // both ways.
    const float x = std::clamp(midpoint.x, 0.0f, 1.0f) * (1 - w);
    const float y = std::clamp(midpoint.y, 0.0f, 1.0f) * (1 - h);
    return {x, y, w, h};
}

} // namespace platform
