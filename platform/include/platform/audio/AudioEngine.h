#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace platform {

// The program's one audio service: one music track and any number of sound effects.
//
// File names are asset names ("Main_play button.mp3"), resolved through a path resolver (by default
// the asset search paths). A missing or undecodable file plays silence: the call still does its
// bookkeeping (an effect still gets an id) and one warning names the file. Volumes (0..1) apply to
// what plays now and to what plays later; no call is skipped because a volume is 0. Every operation
// that the event log knows writes its event here ("effect", "effect-stop", "effects-stop-all",
// "music", "volume"), whichever back end plays.
//
// Main thread only. Until a device is opened the silent back end is installed.
class AudioEngine {
public:
    using PathResolver = std::function<std::string(const std::string& file)>;

    static AudioEngine& shared();

    // Replaces the back end (the old one is stopped and destroyed); the current volumes are handed
    // to the new one. nullptr installs the silent back end.
    void install(std::unique_ptr<AudioBackend> backend);
    // Opens the sound device and installs it; when `silent` (--mute, headless runs), or when no
    // device can be opened, installs the silent back end instead (one info line says why).
    void openDevice(bool silent);
    AudioBackend& backend() { return *backend_; }

    // Maps an asset name to a full path ("" when there is no such file). Empty: the asset search paths.
    void setPathResolver(PathResolver resolver);

    // Back to the state of a fresh process: silent back end, volumes 1, no music, default resolver.
    // Effect ids keep increasing.
    void reset();

    // [Music] One track: preloading or playing another file replaces it (a playing one stops).
    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop = false);
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    // Whether music will be heard when played: every back end plays music, so always true.
    bool willPlayMusic() const { return true; }
    bool isMusicPlaying() const;
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    // [Effects]
    EffectId playEffect(const std::string& file, bool loop = false);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopEffect(EffectId id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    bool isEffectPlaying(EffectId id) const;
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

private:
    AudioEngine();
    // The full path of `file`, or "" (after one warning naming it) when there is none.
    std::string resolve(const std::string& file);
    void warnUndecodable(const std::string& file, const std::string& path);
    EffectId nextEffectId();
    void emitMusic(const char* op);

    std::unique_ptr<AudioBackend> backend_;
    PathResolver resolver_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::string musicFile_;
    bool musicLoop_ = false;
    EffectId lastEffectId_ = 0;
};

} // namespace platform
