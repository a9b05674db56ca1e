/*
 * Writes 16-bit samples as a WAV file in memory: a 44-byte header, then the sample data.
 */
#include "platform/audio/PcmSound.h"

#include <string_view>

namespace platform {

namespace {

void putText(std::vector<std::uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

// Writes the lowest bytes first, whatever the machine's own order: 0x1234 in 2 bytes becomes 34
// 12.
void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<std::uint8_t> PcmSound::toWav() const {
    // Counts the samples of all channels together, two bytes each.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto channelCount = static_cast<std::uint32_t>(channels);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putText(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes, 236 here
    // and a file of 244.
    putLittleEndian(out, 36 + dataBytes, 4);
    putText(out, "WAVEfmt ");
    putLittleEndian(out, 16, 4);                       // size of the format block
    putLittleEndian(out, 1, 2);                        // PCM
    putLittleEndian(out, channelCount, 2);
    putLittleEndian(out, rate, 4);
    // Stereo at 44100 Hz gives 176400.
    putLittleEndian(out, rate * channelCount * 2, 4);  // bytes per second
    putLittleEndian(out, channelCount * 2, 2);         // bytes per frame
    putLittleEndian(out, 16, 2);                       // bits per sample
    putText(out, "data");
    putLittleEndian(out, dataBytes, 4);
    // A negative sample keeps its two's complement bits: -2 is written as FE FF.
    for (std::int16_t sample : samples) putLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

} // namespace platform
