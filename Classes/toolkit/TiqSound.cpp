/*
 * Passes each call on to the one shared audio engine and hands back its answer unchanged. Nothing
 * is remembered here, so volumes, music and effect ids are whatever the engine holds at the time
 * of the call.
 */
#include "TiqSound.h"

#include "platform/audio/AudioEngine.h"

namespace {
// Looks the engine up on every call instead of keeping a reference, so nothing here touches it
// before the first call.
platform::AudioEngine& audio() { return platform::AudioEngine::shared(); }
}  // namespace

void TiqSound::applyPreloadMusic(const std::string& file) { audio().preloadMusic(file); }
void TiqSound::playMusic(const std::string& file, bool loop) { audio().playMusic(file, loop); }
void TiqSound::stopMusic(bool releaseData) { audio().stopMusic(releaseData); }
void TiqSound::pauseMusic() { audio().pauseMusic(); }
void TiqSound::resumeMusic() { audio().resumeMusic(); }
void TiqSound::rewindMusic() { audio().rewindMusic(); }
bool TiqSound::checkPlayMusic() { return audio().willPlayMusic(); }
bool TiqSound::checkMusicPlaying() { return audio().isMusicPlaying(); }
float TiqSound::fetchMusicVolume() { return audio().musicVolume(); }
// The value goes through as given, with no clamping at this level; the effects volume is treated
// the same way.
void TiqSound::applyMusicVolume(float volume) { audio().setMusicVolume(volume); }
float TiqSound::fetchEffectsVolume() { return audio().effectsVolume(); }
void TiqSound::applyEffectsVolume(float volume) { audio().setEffectsVolume(volume); }

// The id comes straight from the engine and must be kept to pause, resume or stop this one effect;
// the methods for all effects need none.
std::uint32_t TiqSound::playEffect(const std::string& file, bool loop) {
    return audio().playEffect(file, loop);
}
void TiqSound::pauseEffect(std::uint32_t effectId) { audio().pauseEffect(effectId); }
void TiqSound::resumeEffect(std::uint32_t effectId) { audio().resumeEffect(effectId); }
void TiqSound::stopEffect(std::uint32_t effectId) { audio().stopEffect(effectId); }
void TiqSound::pauseAllEffects() { audio().pauseAllEffects(); }
void TiqSound::resumeAllEffects() { audio().resumeAllEffects(); }
void TiqSound::stopAllEffects() { audio().stopAllEffects(); }
void TiqSound::preloadEffect(const std::string& file) { audio().preloadEffect(file); }
void TiqSound::unloadEffect(const std::string& file) { audio().unloadEffect(file); }
