// Fuzz target: the particle-description reader (property list, emitter values, base64 and gzip'ed
// embedded pictures) on arbitrary bytes. Built and run by scripts/fuzz.
// sources: platform/src/render/ParticleDescription.cpp platform/src/assets/PropertyList.cpp platform/src/assets/PlistValue.cpp platform/src/assets/AssetLocator.cpp platform/src/base/Log.cpp
// libs: -lpugixml -lz

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/base/Log.h"
#include "platform/render/ParticleDescription.h"

namespace {

bool silenceLog() {
    platform::Log::setSink([](platform::LogLevel, const std::string&) {});
    return true;
}

bool finite(const platform::ParticleDescription& d) {
    const float values[] = {d.duration, d.emissionRate, d.life, d.lifeVar, d.angle, d.startSize, d.endSize,
                            d.speed, d.gravity.x, d.gravity.y, d.startRadius, d.endRadius, d.rotatePerSecond};
    for (float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool silenced = silenceLog();
    (void)silenced;
    std::string error;
    auto description =
        platform::ParticleDescription::parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!description) return 0;
    // What the reader promises whatever the input: bounded counts and pictures, finite numbers.
    if (description->maxParticles > platform::ParticleDescription::kMaxParticles) __builtin_trap();
    if (description->embeddedImage.size() > platform::ParticleDescription::kMaxImageBytes) __builtin_trap();
    if (!finite(*description)) __builtin_trap();
    if (description->life < 0 || description->startSize < 0) __builtin_trap();
    return 0;
}
