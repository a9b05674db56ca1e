#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace platform {

struct MusicTrack;

// Frees a decoded effect (Mix_FreeChunk).
struct ChunkFreer {
    void operator()(Mix_Chunk* chunk) const;
};

// The sound device through SDL2_mixer: effects on kChannels mixer channels, one music track.
// Decoded effects stay cached by path until unloaded. Only one can be open at a time (the mixer is
// process-wide). Set SDL_AUDIODRIVER=dummy to run it without sound hardware.
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Opens the default audio device; nullptr (and the reason in `error`) when that fails.
    static std::unique_ptr<SdlAudioBackend> open(std::string* error = nullptr);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* name() const override { return "sdl"; }

    bool preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    bool playEffect(EffectId id, const std::string& path, bool loop) override;
    void pauseEffect(EffectId id) override;
    void resumeEffect(EffectId id) override;
    void stopEffect(EffectId id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    bool isEffectPlaying(EffectId id) const override;
    bool preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;

    // [Device and decoded data, for diagnostics and tests]
    int deviceRate() const { return rate_; }
    int deviceChannels() const { return channels_; }
    // Frames of the decoded effect at the device's rate (decodes and caches it); 0 when undecodable.
    std::size_t effectFrames(const std::string& path);
    // Length of the loaded track in seconds; negative when there is none or it is unknown.
    double musicSeconds() const;

private:
    SdlAudioBackend(int rate, int channels, int bytesPerFrame);
    Mix_Chunk* chunkFor(const std::string& path);
    bool loadTrack(const std::string& path);
    void warnNotPlayed(const std::string& path);
    // The mixer channel playing (or paused on) this effect, or -1 when it ended or was replaced.
    int channelOf(EffectId id) const;

    int rate_;
    int channels_;
    int bytesPerFrame_;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkFreer>> chunks_;  // nullptr: undecodable
    std::unique_ptr<MusicTrack> track_;
    std::vector<EffectId> channelOwners_;  // the effect last started on each channel (0: none)
    std::unordered_map<EffectId, int> effectChannels_;
};

} // namespace platform
