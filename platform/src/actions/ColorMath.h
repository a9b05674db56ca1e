#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

// A colour or opacity channel between a and b at progress t, rounded and kept within 0-255 (eases
// may carry t outside [0, 1]).
inline std::uint8_t mixChannel(float a, float b, float t) {
    float value = std::round(a + (b - a) * t);
    if (value < 0) return 0;
    if (value > 255) return 255;
    return static_cast<std::uint8_t>(value);
}

} // namespace platform
