/*
 * Gives the grid effects one float pi for their sine phases.
 */
#pragma once

#include <numbers>

namespace platform {

inline constexpr float kGridPi = std::numbers::pi_v<float>;

} // namespace platform
