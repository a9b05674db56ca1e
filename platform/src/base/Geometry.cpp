/*
 * Inverts affine transforms and finds the upright box around a transformed rectangle.
 */
#include "platform/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

bool AffineTransform::isInvertible() const {
    const float det = a * d - b * c;
    return det != 0 && std::isfinite(det) && std::isfinite(tx) && std::isfinite(ty);
}

AffineTransform AffineTransform::inverse() const {
    if (!isInvertible()) {
        // Zeros would send every point to the origin, which looks like a real place; NaN compares
        // false with every number.
        constexpr float nowhere = std::numeric_limits<float>::quiet_NaN();
        return {0, 0, 0, 0, nowhere, nowhere};
    }
    const float inv = 1.0f / (a * d - b * c);
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    // All four corners are needed, since rotation can make any of them the outermost: a unit
    // square turned by 45 degrees gets a box about 1.414 wide.
    const Vec2 corners[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                             apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace platform
