#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace platform {

// The silent back end: keeps the bookkeeping of a real device (voices by id, loops, paused and playing
// state, the music track, volumes, preloaded files) and makes no sound. Used by tests, which read its
// state, and on machines with no audio device or with --mute.
//
// It has no clock, so sounds do not run out by themselves: finishEffect() and finishMusic() let a test
// end them. Like a mixer with a fixed number of channels it keeps at most kVoiceLimit voices; a new
// voice beyond that retires the oldest one-shot voice, so long silent runs do not grow without bound.
class RecordingAudioBackend final : public AudioBackend {
public:
    enum class State { Stopped, Playing, Paused };
    struct Voice {
        std::string path;
        bool loop = false;
        State state = State::Playing;
    };
    static constexpr std::size_t kVoiceLimit = 64;

    const char* name() const override { return "silent"; }

    bool preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool isMusicPlaying() const override { return musicState_ == State::Playing; }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }

    bool playEffect(EffectId id, const std::string& path, bool loop) override;
    void pauseEffect(EffectId id) override;
    void resumeEffect(EffectId id) override;
    void stopEffect(EffectId id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override { voices_.clear(); }
    bool isEffectPlaying(EffectId id) const override { return effectState(id) == State::Playing; }
    bool preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }

    // [Test hooks and state]
    // Ends a voice or the track as if it had run out (a looping one never does on its own).
    void finishEffect(EffectId id) { voices_.erase(id); }
    void finishMusic() { musicState_ = State::Stopped; }
    State effectState(EffectId id) const;
    const std::map<EffectId, Voice>& voices() const { return voices_; }
    const std::set<std::string>& preloadedEffects() const { return preloadedEffects_; }
    State musicState() const { return musicState_; }
    // The loaded track ("" when none, or after a stop that released it).
    const std::string& musicPath() const { return musicPath_; }
    bool musicLoops() const { return musicLoop_; }
    // How often the track was put back to its start.
    int musicRewinds() const { return musicRewinds_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

private:
    void retireOldestOneShot();

    std::map<EffectId, Voice> voices_;
    std::set<std::string> preloadedEffects_;
    std::string musicPath_;
    bool musicLoop_ = false;
    State musicState_ = State::Stopped;
    int musicRewinds_ = 0;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace platform
