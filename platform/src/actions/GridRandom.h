#pragma once

#include <cstdint>

namespace platform {

// The grid effects' own small generator (xorshift32): their random looks repeat for a seed and they
// leave the program's shared random sequence alone.
class GridRandom {
public:
    explicit GridRandom(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [-range, range].
    float spread(float range) { return (float(next()) / 4294967295.0f * 2 - 1) * range; }
    std::uint32_t state() const { return state_; }
    // 0 .. n-1.
    std::uint32_t below(std::uint32_t n) { return n ? next() % n : 0; }

private:
    std::uint32_t state_;
};

} // namespace platform
