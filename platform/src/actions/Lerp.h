#pragma once

#include "platform/base/Geometry.h"

namespace platform {

// The value between a and b at progress t (eases may carry t outside [0, 1]), exactly b at t = 1:
// a + (b - a) * t rounds a small end next to a large start away (2e7 to 0.02 would end at 0).
inline float lerp(float a, float b, float t) { return t == 1 ? b : a + (b - a) * t; }

inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

} // namespace platform
