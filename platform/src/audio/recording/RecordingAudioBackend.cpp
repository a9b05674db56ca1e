/*
 * Stands in for a sound device by keeping the state of music and effects without playing anything.
 * Loading and playing always succeed, and no sound ends by itself: states change only through
 * calls. A voice missing from voices_ counts as stopped.
 */
#include "platform/audio/RecordingAudioBackend.h"

namespace platform {

// Preloading another track stops the current one, as the SDL backend does when it frees the old
// track; the same path leaves it playing.
bool RecordingAudioBackend::preloadMusic(const std::string& path) {
    if (path != musicPath_) {
        musicState_ = State::Stopped;
        musicPath_ = path;
    }
    return true;
}

bool RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    musicPath_ = path;
    musicLoop_ = loop;
    musicState_ = State::Playing;
    return true;
}

void RecordingAudioBackend::stopMusic(bool releaseData) {
    musicState_ = State::Stopped;
    if (releaseData) musicPath_.clear();
}

void RecordingAudioBackend::pauseMusic() {
    if (musicState_ == State::Playing) musicState_ = State::Paused;
}

void RecordingAudioBackend::resumeMusic() {
    if (musicState_ == State::Paused) musicState_ = State::Playing;
}

// Counts rewinds of a playing or paused track; a stopped one has nothing to rewind.
void RecordingAudioBackend::rewindMusic() {
    if (musicState_ != State::Stopped) ++musicRewinds_;
}

bool RecordingAudioBackend::playEffect(EffectId id, const std::string& path, bool loop) {
    if (voices_.size() >= kVoiceLimit) retireOldestOneShot();
    voices_[id] = Voice{path, loop, State::Playing};
    return true;
}

// Makes room by erasing the first voice that does not loop, since one-shots here would otherwise
// stay for good. If all voices loop, none is erased and voices_ grows past the limit.
void RecordingAudioBackend::retireOldestOneShot() {
    for (auto it = voices_.begin(); it != voices_.end(); ++it) {
        if (!it->second.loop) {
            voices_.erase(it);
            return;
        }
    }
}

void RecordingAudioBackend::pauseEffect(EffectId id) {
    auto it = voices_.find(id);
    if (it != voices_.end()) it->second.state = State::Paused;
}

void RecordingAudioBackend::resumeEffect(EffectId id) {
    auto it = voices_.find(id);
    if (it != voices_.end()) it->second.state = State::Playing;
}

void RecordingAudioBackend::stopEffect(EffectId id) { voices_.erase(id); }

void RecordingAudioBackend::pauseAllEffects() {
    for (auto& [id, voice] : voices_) voice.state = State::Paused;
}

void RecordingAudioBackend::resumeAllEffects() {
    for (auto& [id, voice] : voices_) voice.state = State::Playing;
}

bool RecordingAudioBackend::preloadEffect(const std::string& path) {
    preloadedEffects_.insert(path);
    return true;
}

void RecordingAudioBackend::unloadEffect(const std::string& path) {
    preloadedEffects_.erase(path);
    // Voices playing the unloaded file go too, just as the SDL backend halts their channels.
    std::erase_if(voices_, [&](const auto& entry) { return entry.second.path == path; });
}

RecordingAudioBackend::State RecordingAudioBackend::effectState(EffectId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? State::Stopped : it->second.state;
}

} // namespace platform
