#include "SdlSoundLoader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>

#include "platform/audio/SoundDecoder.h"

namespace platform {

namespace {

// Files only FFmpeg reads: AAC in an MPEG-4 container.
bool needsFfmpeg(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".m4a" || extension == ".aac" || extension == ".mp4";
}

std::optional<std::vector<std::uint8_t>> decodeToWav(const std::string& path, std::string& error) {
    auto sound = SoundDecoder::decodeFile(path, &error);
    if (!sound) return std::nullopt;
    return sound->toWav();
}

// SDL reads memory of at most INT_MAX bytes.
SDL_RWops* readerOf(const std::vector<std::uint8_t>& wav) {
    if (wav.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
    return SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
}

ChunkPtr chunkFromWav(const std::vector<std::uint8_t>& wav, std::string& error) {
    SDL_RWops* source = readerOf(wav);
    ChunkPtr chunk(source ? Mix_LoadWAV_RW(source, 1) : nullptr);
    if (!chunk) error = source ? Mix_GetError() : "decoded sound too large";
    return chunk;
}

// Bytes of one sample frame at the device's format.
std::uint32_t deviceFrameBytes() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || channels <= 0) return 0;
    return static_cast<std::uint32_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
}

// The mixer refuses to play a chunk that ends inside a sample frame ("bad frame"): a sound cut short
// keeps its whole frames, and one without a single frame (SDL_mixer reads a cut Ogg file as empty)
// counts as not decoded.
bool keepWholeFrames(Mix_Chunk& chunk) {
    const std::uint32_t frameBytes = deviceFrameBytes();
    if (frameBytes == 0) return chunk.alen > 0;
    chunk.alen -= chunk.alen % frameBytes;
    return chunk.alen > 0;
}

} // namespace

void ChunkFreer::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

ChunkPtr SdlSoundLoader::loadChunk(const std::string& path, std::string& error) {
    if (!needsFfmpeg(path)) {
        ChunkPtr chunk{Mix_LoadWAV(path.c_str())};
        if (chunk && keepWholeFrames(*chunk)) return chunk;
        error = chunk ? "no whole sample decoded" : Mix_GetError();
    }
    auto wav = decodeToWav(path, error);
    ChunkPtr chunk = wav ? chunkFromWav(*wav, error) : nullptr;
    if (chunk && !keepWholeFrames(*chunk)) {
        error = "no whole sample decoded";
        return nullptr;
    }
    return chunk;
}

std::unique_ptr<MusicTrack> SdlSoundLoader::loadMusic(const std::string& path, std::string& error) {
    auto track = std::make_unique<MusicTrack>();
    track->path = path;
    if (!needsFfmpeg(path)) {
        track->music = Mix_LoadMUS(path.c_str());
        if (track->music) return track;
        error = Mix_GetError();
    }
    auto wav = decodeToWav(path, error);
    if (!wav) return nullptr;
    track->wavImage = std::move(*wav);
    SDL_RWops* source = readerOf(track->wavImage);
    track->music = source ? Mix_LoadMUSType_RW(source, MUS_WAV, 1) : nullptr;
    if (!track->music) {
        error = source ? Mix_GetError() : "decoded sound too large";
        return nullptr;
    }
    return track;
}

} // namespace platform
