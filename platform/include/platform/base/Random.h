#pragma once

#include <cstdint>

namespace platform {

// The one 32-bit random generator of the program (xorshift-style, deterministic for a seed).
class Random {
public:
    static void seed(std::uint32_t seed);
    static std::uint32_t next();
    // Uniform in [0, 1): next() * 2^-32.
    static double unit();
    // next() modulo n; 0 when n is 0.
    static std::uint32_t below(std::uint32_t n);
    static std::uint32_t currentSeed();
    // Counts the calls of seed(): code that derives its own sequences restarts them on a new seed.
    static std::uint64_t seedGeneration();
};

} // namespace platform
