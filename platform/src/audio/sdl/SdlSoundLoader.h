#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio/SdlAudioBackend.h"

namespace platform {

using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFreer>;

// A loaded music track. A track decoded by FFmpeg plays from a WAV image in memory, which must
// outlive the Mix_Music reading it.
struct MusicTrack {
    MusicTrack() = default;
    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;
    ~MusicTrack() {
        if (music) Mix_FreeMusic(music);
    }

    std::string path;
    Mix_Music* music = nullptr;
    std::vector<std::uint8_t> wavImage;
};

// Loads sounds for SDL_mixer (the device must be open): ogg, mp3 and wav through SDL_mixer itself,
// ".m4a" (AAC, which SDL_mixer cannot read) through FFmpeg into PCM. A file SDL_mixer refuses is
// tried with FFmpeg as well before it counts as undecodable.
class SdlSoundLoader {
public:
    static ChunkPtr loadChunk(const std::string& path, std::string& error);
    static std::unique_ptr<MusicTrack> loadMusic(const std::string& path, std::string& error);
};

} // namespace platform
