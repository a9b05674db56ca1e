#pragma once

#include <optional>
#include <string>

#include "platform/audio/PcmSound.h"

namespace platform {

// Decodes a whole sound file with FFmpeg's libraries (any format they read: AAC in ".m4a", Ogg
// Vorbis, MP3, WAV...) into 16-bit PCM at the file's own sample rate, mono or stereo (more channels
// are mixed down to two). Sounds longer than kMaxSeconds are cut there. Thread-safe.
class SoundDecoder {
public:
    static constexpr double kMaxSeconds = 20 * 60;

    // Nothing (and the reason in `error`, when given) when the file is missing or not a sound.
    static std::optional<PcmSound> decodeFile(const std::string& path, std::string* error = nullptr);
};

} // namespace platform
