/*
 * Produces one program-wide pseudo-random sequence that repeats for the same seed.
 */
#include "platform/base/Random.h"

namespace platform {

namespace {
std::uint32_t seedValue = 1;
// Goes up on every seed call, so a reseed shows even when the seed is the same.
std::uint64_t generationValue = 0;
std::uint64_t stateValue = 0x9E3779B97F4A7C15ull;

std::uint64_t splitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
} // namespace

void Random::seed(std::uint32_t seed) {
    seedValue = seed;
    ++generationValue;
    stateValue = splitMix(seed);
    // A zero state would stay zero for ever under the shifts and xors in next.
    if (stateValue == 0) stateValue = 0x9E3779B97F4A7C15ull;
}

std::uint32_t Random::next() {
    // xorshift64*: fast, full period, good enough for games.
    stateValue ^= stateValue >> 12;
    stateValue ^= stateValue << 25;
    stateValue ^= stateValue >> 27;
    return static_cast<std::uint32_t>((stateValue * 0x2545F4914F6CDD1Dull) >> 32);
}

// Dividing by 2^32 keeps the result below 1, even for 4294967295.
double Random::unit() { return next() * (1.0 / 4294967296.0); }

// For n of 0 the sequence does not advance.
std::uint32_t Random::below(std::uint32_t n) { return n == 0 ? 0 : next() % n; }

std::uint32_t Random::currentSeed() { return seedValue; }

std::uint64_t Random::seedGeneration() { return generationValue; }

} // namespace platform
