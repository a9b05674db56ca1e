#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A decoded sound: interleaved signed 16-bit samples.
struct PcmSound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
    // The sound as a complete RIFF/WAVE file (PCM, 16 bit), ready for any WAV reader.
    std::vector<std::uint8_t> toWav() const;
};

} // namespace platform
