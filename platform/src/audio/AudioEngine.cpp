/*
 * Plays music and effects by asset name through an exchangeable backend, and writes requests to
 * the event log. A name is resolved to a path, then handed to the backend; a missing or
 * undecodable file brings a warning and silence, not an error to the caller. The engine holds a
 * backend from construction on, the recording one until a device is installed, so its methods use
 * backend_ without a check. Volumes are kept here as well, so that a newly installed backend can
 * take them over.
 */
#include "platform/audio/AudioEngine.h"

#include <cmath>

#include "platform/assets/AssetLocator.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/base/EventLog.h"
#include "platform/base/Log.h"

namespace platform {

namespace {

std::string assetPath(const std::string& file) { return AssetLocator::shared().fullPathForFilename(file); }

// Volumes outside 0..1 are clamped; a NaN is taken as silence.
float clampVolume(float volume) {
    if (std::isnan(volume)) return 0.0f;
    return std::fmin(1.0f, std::fmax(0.0f, volume));
}

// Missing and undecodable files share this key, so each file is reported once, whichever comes
// first.
std::string warningKey(const std::string& file) { return "audio:" + file; }

// The event log shows a volume as it was set (0.2, not the float's 0.20000000298...).
double loggedVolume(float volume) { return std::round(static_cast<double>(volume) * 10000.0) / 10000.0; }

} // namespace

AudioEngine& AudioEngine::shared() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<RecordingAudioBackend>()), resolver_(assetPath) {}

// Swaps the backend, with null meaning the recording one. The old backend is silenced first, and
// the new one gets the current volumes; tracks and effects that were playing are not carried over.
void AudioEngine::install(std::unique_ptr<AudioBackend> backend) {
    if (backend_) {
        backend_->stopAllEffects();
        backend_->stopMusic(true);
    }
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
}

// Falls back to the recording backend when silence is wanted or no device opens, so callers need
// not handle a failure.
void AudioEngine::openDevice(bool silent) {
    if (silent) {
        Log::info("audio: silent run (muted or headless), no sound device opened");
        install(nullptr);
        return;
    }
    std::string error;
    auto device = SdlAudioBackend::open(&error);
    if (!device) {
        Log::info("audio: no sound device (" + error + "), playing silently");
        install(nullptr);
        return;
    }
    install(std::move(device));
}

// An empty resolver brings back the lookup in the assets, so resolver_ can always be called.
void AudioEngine::setPathResolver(PathResolver resolver) {
    resolver_ = resolver ? std::move(resolver) : PathResolver(assetPath);
}

void AudioEngine::reset() {
    install(nullptr);
    musicVolume_ = 1.0f;
    effectsVolume_ = 1.0f;
    musicFile_.clear();
    musicLoop_ = false;
    resolver_ = assetPath;
}

// Returns an empty path after warning that the file is missing; callers then skip the backend or
// stop what plays.
std::string AudioEngine::resolve(const std::string& file) {
    std::string path = resolver_(file);
    if (path.empty())
        Log::warnOnce(warningKey(file), "audio: sound file \"" + file + "\" not found in the assets; playing silence");
    return path;
}

void AudioEngine::warnUndecodable(const std::string& file, const std::string& path) {
    Log::warnOnce(warningKey(file),
                  "audio: sound file \"" + file + "\" (" + path + ") cannot be decoded; playing silence");
}

EffectId AudioEngine::nextEffectId() {
    ++lastEffectId_;
    if (lastEffectId_ == 0) ++lastEffectId_;  // after wrapping round: 0 is never an id
    return lastEffectId_;
}

// Logs the operation with the file and loop flag of the last playMusic. Stopping does not clear
// these, so a later event still names that track.
void AudioEngine::emitMusic(const char* op) {
    EventLog::shared().emit("music", {{"op", op}, {"file", musicFile_}, {"loop", musicLoop_}});
}

// [Music]

void AudioEngine::preloadMusic(const std::string& file) {
    std::string path = resolve(file);
    if (!path.empty() && !backend_->preloadMusic(path)) warnUndecodable(file, path);
}

void AudioEngine::playMusic(const std::string& file, bool loop) {
    // Set before emitMusic, which reads both fields for its event.
    musicFile_ = file;
    musicLoop_ = loop;
    // Logged before the file is looked up, so the log shows what was asked for even when nothing
    // can be heard.
    emitMusic("play");
    std::string path = resolve(file);
    if (path.empty()) {
        backend_->stopMusic(true);  // the old track must not go on in place of the asked-for one
        return;
    }
    if (!backend_->playMusic(path, loop)) warnUndecodable(file, path);
}

void AudioEngine::stopMusic(bool releaseData) {
    emitMusic("stop");
    backend_->stopMusic(releaseData);
}

void AudioEngine::pauseMusic() {
    emitMusic("pause");
    backend_->pauseMusic();
}

void AudioEngine::resumeMusic() {
    emitMusic("resume");
    backend_->resumeMusic();
}

void AudioEngine::rewindMusic() {
    emitMusic("rewind");
    backend_->rewindMusic();
}

// Depends on the backend: a track that failed to load does not count as playing, though it was
// logged.
bool AudioEngine::isMusicPlaying() const { return backend_->isMusicPlaying(); }

void AudioEngine::setMusicVolume(float volume) {
    // Stored after clamping, so install passes on a valid value: 1.7 becomes 1, a NaN becomes 0.
    musicVolume_ = clampVolume(volume);
    EventLog::shared().emit("volume", {{"channel", "music"}, {"value", loggedVolume(musicVolume_)}});
    backend_->setMusicVolume(musicVolume_);
}

// [Effects]

EffectId AudioEngine::playEffect(const std::string& file, bool loop) {
    EffectId id = nextEffectId();
    EventLog::shared().emit("effect", {{"file", file}, {"loop", loop}, {"id", id}});
    std::string path = resolve(file);
    if (!path.empty() && !backend_->playEffect(id, path, loop)) warnUndecodable(file, path);
    return id;
}

void AudioEngine::pauseEffect(EffectId id) { backend_->pauseEffect(id); }
void AudioEngine::resumeEffect(EffectId id) { backend_->resumeEffect(id); }

void AudioEngine::stopEffect(EffectId id) {
    EventLog::shared().emit("effect-stop", {{"id", id}});
    backend_->stopEffect(id);
}

void AudioEngine::pauseAllEffects() { backend_->pauseAllEffects(); }
void AudioEngine::resumeAllEffects() { backend_->resumeAllEffects(); }

void AudioEngine::stopAllEffects() {
    EventLog::shared().emit("effects-stop-all");
    backend_->stopAllEffects();
}

bool AudioEngine::isEffectPlaying(EffectId id) const { return backend_->isEffectPlaying(id); }

void AudioEngine::preloadEffect(const std::string& file) {
    std::string path = resolve(file);
    if (!path.empty() && !backend_->preloadEffect(path)) warnUndecodable(file, path);
}

// Uses resolver_ directly rather than resolve: unloading a file that does not exist deserves no
// warning.
void AudioEngine::unloadEffect(const std::string& file) {
    std::string path = resolver_(file);
    if (!path.empty()) backend_->unloadEffect(path);
}

void AudioEngine::setEffectsVolume(float volume) {
    // Clamped and kept for the next backend, as the music volume is.
    effectsVolume_ = clampVolume(volume);
    EventLog::shared().emit("volume", {{"channel", "effects"}, {"value", loggedVolume(effectsVolume_)}});
    backend_->setEffectsVolume(effectsVolume_);
}

} // namespace platform
