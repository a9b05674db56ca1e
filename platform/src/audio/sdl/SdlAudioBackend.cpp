/*
 * Plays music and effects through SDL_mixer on one sound device per process. open starts the audio
 * subsystem and the mixer and builds the backend, whose destructor shuts them down again. Music is
 * a single track, while effects are decoded chunks kept by path and played on a fixed number of
 * channels. Two tables tie effects to channels: effectChannels_ from id to channel and
 * channelOwners_ back, and channelOf checks that the sound is still going.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <cmath>

#include "SdlSoundLoader.h"
#include "platform/base/Log.h"

namespace platform {

namespace {

// The mixer is global state, so this guards against a second backend that would close it under the
// first.
bool deviceOpen = false;

// Maps 0..1 to the mixer's 0..128: 0.5 gives 64, and 0.2 gives 25.6, rounded to 26.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

void closeMixer() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

} // namespace

// Returns null on failure, with the reason in error if that is not null. What was started before
// the failing step is shut down again.
std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::string* error) {
    auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    if (deviceOpen) return fail("the sound device is already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // formats it cannot add are reported when a file fails
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        // Copied before the clean-up calls, which may replace the mixer's error text.
        std::string reason = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(reason);
    }
    deviceOpen = true;
    Mix_AllocateChannels(kChannels);
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    // Asks what the mixer really uses, as the device may differ from the request. Two channels of
    // 16 bits make 4 bytes per frame.
    Mix_QuerySpec(&rate, &format, &channels);
    Log::info("audio: sound device open (" + std::string(SDL_GetCurrentAudioDriver()) + ", " + std::to_string(rate) +
              " Hz, " + std::to_string(channels) + " channels)");
    return std::unique_ptr<SdlAudioBackend>(
        new SdlAudioBackend(rate, channels, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8)));
}

SdlAudioBackend::SdlAudioBackend(int rate, int channels, int bytesPerFrame)
    : rate_(rate), channels_(channels), bytesPerFrame_(bytesPerFrame), channelOwners_(kChannels, 0) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Sounds are halted, then freed, and the mixer closed last. The chunks and the track are
    // released by hand because members are destroyed only after this body, when the mixer would be
    // gone.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    chunks_.clear();
    track_.reset();
    closeMixer();
}

// [Music]

bool SdlAudioBackend::loadTrack(const std::string& path) {
    if (track_ && track_->path == path) return true;
    track_.reset();  // frees (and so halts) the old track first
    std::string error;
    track_ = SdlSoundLoader::loadMusic(path, error);
    if (!track_) Log::debug("audio: " + path + ": " + error);
    return track_ != nullptr;
}

bool SdlAudioBackend::preloadMusic(const std::string& path) { return loadTrack(path); }

// False means the file could not be loaded. A refusal by the mixer is only logged and still
// returns true, so that AudioEngine does not call the file undecodable.
bool SdlAudioBackend::playMusic(const std::string& path, bool loop) {
    if (!loadTrack(path)) return false;
    Mix_HaltMusic();
    // For music -1 repeats for ever and 1 plays once; Mix_PlayChannel below counts extra repeats
    // instead, so there 0 plays once.
    if (Mix_PlayMusic(track_->music, loop ? -1 : 1) != 0) Log::debug("audio: cannot play " + path + ": " + Mix_GetError());
    Mix_ResumeMusic();  // a pause of the previous track must not hold the new one
    return true;
}

void SdlAudioBackend::stopMusic(bool releaseData) {
    Mix_HaltMusic();
    if (releaseData) track_.reset();
}

void SdlAudioBackend::pauseMusic() { Mix_PauseMusic(); }
void SdlAudioBackend::resumeMusic() { Mix_ResumeMusic(); }

void SdlAudioBackend::rewindMusic() {
    if (Mix_PlayingMusic()) Mix_RewindMusic();
}

// The mixer counts paused music as playing, hence the second test.
bool SdlAudioBackend::isMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudioBackend::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

// Gives -1 when no track is loaded.
double SdlAudioBackend::musicSeconds() const { return track_ ? Mix_MusicDuration(track_->music) : -1.0; }

// [Effects]

Mix_Chunk* SdlAudioBackend::chunkFor(const std::string& path) {
    auto found = chunks_.find(path);
    if (found != chunks_.end()) return found->second.get();
    std::string error;
    ChunkPtr chunk = SdlSoundLoader::loadChunk(path, error);
    if (!chunk) Log::debug("audio: " + path + ": " + error);
    // A failed load is stored as null, so a bad file is not decoded again at every play;
    // unloadEffect clears the entry and allows a new try.
    return chunks_.emplace(path, std::move(chunk)).first->second.get();
}

// The mixer answers -1 both when every channel is taken and when it refuses the sound itself: each
// is reported as what it is, under its own key, so that one never hides the other.
void SdlAudioBackend::warnNotPlayed(const std::string& path) {
    if (Mix_Playing(-1) >= kChannels) {
        Log::warnOnce("audio:channels", "audio: all " + std::to_string(kChannels) +
                                            " sound channels are busy; an effect is left out");
        return;
    }
    Log::warnOnce("audio:play:" + path,
                  "audio: cannot play " + path + ": " + Mix_GetError() + "; an effect is left out");
}

bool SdlAudioBackend::playEffect(EffectId id, const std::string& path, bool loop) {
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return false;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // A channel past kChannels would fall outside channelOwners_.
    if (channel < 0 || channel >= kChannels) {
        warnNotPlayed(path);
        return true;
    }
    // Forgets the channel's previous effect, so its id cannot control the new sound: if 7 ended on
    // channel 3 and 12 starts there, 7 is removed. A channel not used yet has owner 0, which is no
    // effect's id.
    effectChannels_.erase(channelOwners_[channel]);
    channelOwners_[channel] = id;
    effectChannels_[id] = channel;
    return true;
}

// Gives -1 for an unknown or finished effect; a paused one still has its channel. Callers must
// test for it, because the mixer takes -1 to mean all channels.
int SdlAudioBackend::channelOf(EffectId id) const {
    auto found = effectChannels_.find(id);
    if (found == effectChannels_.end() || !Mix_Playing(found->second)) return -1;
    return found->second;
}

void SdlAudioBackend::pauseEffect(EffectId id) {
    if (int channel = channelOf(id); channel >= 0) Mix_Pause(channel);
}

void SdlAudioBackend::resumeEffect(EffectId id) {
    if (int channel = channelOf(id); channel >= 0) Mix_Resume(channel);
}

void SdlAudioBackend::stopEffect(EffectId id) {
    if (int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioBackend::pauseAllEffects() { Mix_Pause(-1); }
void SdlAudioBackend::resumeAllEffects() { Mix_Resume(-1); }
void SdlAudioBackend::stopAllEffects() { Mix_HaltChannel(-1); }

bool SdlAudioBackend::isEffectPlaying(EffectId id) const {
    int channel = channelOf(id);
    return channel >= 0 && !Mix_Paused(channel);
}

bool SdlAudioBackend::preloadEffect(const std::string& path) { return chunkFor(path) != nullptr; }

// Halts the channels that use the chunk before it is freed.
void SdlAudioBackend::unloadEffect(const std::string& path) {
    auto found = chunks_.find(path);
    if (found == chunks_.end()) return;
    for (int channel = 0; channel < kChannels; ++channel)
        if (found->second && Mix_GetChunk(channel) == found->second.get()) Mix_HaltChannel(channel);
    chunks_.erase(found);
}

void SdlAudioBackend::setEffectsVolume(float volume) { Mix_Volume(-1, mixerVolume(volume)); }

// Length in sample frames at the device's format, loading the file if needed: 176400 bytes at 4
// per frame are 44100 frames. A file that cannot be loaded gives 0.
std::size_t SdlAudioBackend::effectFrames(const std::string& path) {
    Mix_Chunk* chunk = chunkFor(path);
    return chunk && bytesPerFrame_ > 0 ? chunk->alen / static_cast<std::size_t>(bytesPerFrame_) : 0;
}

} // namespace platform
