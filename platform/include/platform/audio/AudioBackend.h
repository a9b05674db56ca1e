#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The number an effect play returns; it names that voice for pause, resume and stop.
using EffectId = std::uint32_t;

// What actually makes (or pretends to make) the sound behind AudioEngine. The engine resolves file
// names, hands out effect ids, keeps the volumes and writes the event log; a back end only plays.
// Paths given here are resolved file paths. Every call must be harmless for an unknown, finished or
// stopped effect id.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // A short name for log lines ("sdl", "silent").
    virtual const char* name() const = 0;

    // [Music] One track at a time. preload/play return false when the file cannot be decoded.
    virtual bool preloadMusic(const std::string& path) = 0;
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    // Stops the track; with releaseData the decoded track is dropped as well.
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Puts a playing or paused track back to its start; a stopped track stays stopped.
    virtual void rewindMusic() = 0;
    // True while the track plays (not paused, not stopped, not run out).
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    // [Effects] playEffect returns false when the file cannot be decoded (then nothing plays).
    virtual bool playEffect(EffectId id, const std::string& path, bool loop) = 0;
    virtual void pauseEffect(EffectId id) = 0;
    virtual void resumeEffect(EffectId id) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    // True while the effect plays (not paused, not stopped, not run out).
    virtual bool isEffectPlaying(EffectId id) const = 0;
    virtual bool preloadEffect(const std::string& path) = 0;
    // Stops every voice of that file and drops its decoded data.
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

} // namespace platform
