#pragma once

#include <cstdint>
#include <string>

// Sound in the toolkit's words: forwards to the platform's audio engine. It plays whatever it is asked
// to and never looks at the app's sound on/off state; muting works through the two volumes.
class TiqSound {
public:
    static void applyPreloadMusic(const std::string& file);
    static void playMusic(const std::string& file, bool loop);
    static void playMusic(const std::string& file) { playMusic(file, false); }
    // Stops the music; releases its data when `releaseData` is true.
    static void stopMusic(bool releaseData);
    static void stopMusic() { stopMusic(false); }
    static void pauseMusic();
    static void resumeMusic();
    static void rewindMusic();
    // Always true on this platform: background music will play.
    static bool checkPlayMusic();
    static bool checkMusicPlaying();
    static float fetchMusicVolume();
    static void applyMusicVolume(float volume);
    static float fetchEffectsVolume();
    static void applyEffectsVolume(float volume);

    // Plays an effect and returns its id (kept to stop that voice later).
    static std::uint32_t playEffect(const std::string& file, bool loop);
    static std::uint32_t playEffect(const std::string& file) { return playEffect(file, false); }
    static void pauseEffect(std::uint32_t effectId);
    static void resumeEffect(std::uint32_t effectId);
    static void stopEffect(std::uint32_t effectId);
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void stopAllEffects();
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);
};
