#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace platform {

class PlistValue;

// What a particle description (a property list in the common emitter format) says: the emitter's
// mode, rates, the particles' life, motion, size, spin and colour with their variances, the blend
// function and the picture (a file name or embedded, optionally gzip'ed, base64 PNG data).
// Values are checked as they are read: non-finite numbers fall back to defaults, counts and sizes
// are clamped to sane ranges.
struct ParticleDescription {
    enum class Mode { Gravity, Radius };

    // The most particles one system may hold; larger requests are cut with a warning.
    static constexpr unsigned kMaxParticles = 10000;
    // The largest embedded picture accepted once unpacked.
    static constexpr std::size_t kMaxImageBytes = 16u << 20;

    Mode mode = Mode::Gravity;
    unsigned maxParticles = 0;
    float duration = -1;          // seconds of emission; -1 for endless
    float emissionRate = 0;       // particles per second: maxParticles / life
    float life = 1, lifeVar = 0;
    float angle = 90, angleVar = 0;     // degrees, counter-clockwise from +x
    Vec2 sourcePosition, posVar;
    float startSize = 0, startSizeVar = 0;
    float endSize = 0, endSizeVar = 0;  // -1: as the start size
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    Color4F startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
    bool additive = false;        // blend destination ONE
    bool yCoordFlipped = false;

    // Gravity mode
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false;

    // Radius mode
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = 0, endRadiusVar = 0;  // -1: as the start radius
    float rotatePerSecond = 0, rotatePerSecondVar = 0;

    std::string textureFileName;
    std::vector<std::uint8_t> embeddedImage;  // PNG bytes, already unpacked

    // Reads a parsed property list; nothing (and `error` says why) when it is not a description.
    static std::optional<ParticleDescription> fromPlist(const PlistValue& plist, std::string& error);
    // Reads the text of a description.
    static std::optional<ParticleDescription> parse(const std::string& text, std::string& error);
};

} // namespace platform
