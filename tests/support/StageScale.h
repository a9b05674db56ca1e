#pragma once

// The test stage shows the 1024 x 768 design frame in 480 x 320 points: a design position (x, y)
// lands at (x * kU, y * kV), and a size scaled alike on both axes by kS.
namespace stage_scale {
inline constexpr float kU = 480.0f / 1024;
inline constexpr float kV = 320.0f / 768;
inline constexpr float kS = (kU + kV) / 2;
} // namespace stage_scale
