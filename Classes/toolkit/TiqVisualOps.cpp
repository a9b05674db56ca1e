#include "TiqVisualOps.h"

#include <cmath>

std::uint8_t tiqLowByte(float value) {
    // Written as "not above zero" so that NaN also gives 0.
    if (!(value > 0.0f)) return 0;
    if (value >= 4294967296.0f) return 0xFF;
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
}
