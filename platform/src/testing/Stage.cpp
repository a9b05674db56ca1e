/*
 * Sets up a fresh stage on the process-wide services, drives it frame by frame and takes it down
 * again. Construction makes a temporary data folder, points the reset services at it, then
 * configures the Director and runs the launch callback. Each input call queues its event and runs
 * a frame, so a caller sees the result as soon as the call returns. The state lives in singletons,
 * so two stages alive at once would reset each other's services.
 */
#include "platform/testing/Stage.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/app/SceneDump.h"
#include "platform/assets/AssetLocator.h"
#include "platform/assets/SpriteFrameCache.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/EventLog.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/storage/SettingsStore.h"

#if __has_include("platform/audio/RecordingAudioBackend.h")
#include "platform/audio/AudioEngine.h"
#include "platform/audio/RecordingAudioBackend.h"
#define TAMBOREE_STAGE_HAS_AUDIO 1
#endif
#if __has_include("platform/host/RecordingHost.h")
#include "platform/host/HostBridge.h"
#include "platform/host/RecordingHost.h"
#define TAMBOREE_STAGE_HAS_HOST 1
#endif

namespace platform::testing {

Stage::Stage() : Stage(Options()) {}

Stage::Stage(Options options) : options_(std::move(options)) {
    // The folder has to exist first, because resetServices() hands its path to the asset locator
    // and the settings store.
    createDataFolder();
    resetServices();
    Director& director = Director::shared();
#ifdef TAMBOREE_STAGE_HAS_HOST
    director.setFrameStartHook([] { HostBridge::shared().pumpNativeCalls(); });
#endif
    director.setFrameSize(options_.frameSize);
    if (options_.designResolution) director.setDesignResolutionSize(480, 320, ResolutionPolicy::NoBorder);
    // Launch runs last, so it finds the services reset and the frame size set.
    if (options_.launch) options_.launch();
}

Stage::~Stage() {
    Director::shared().reset();
    EventLog::shared().setKeeping(false);
    SettingsStore::shared().reset();
    AssetLocator::shared().reset();
    TextureCache::shared().removeAllTextures();
    SpriteFrameCache::shared().removeSpriteFrames();
#ifdef TAMBOREE_STAGE_HAS_AUDIO
    AudioEngine::shared().reset();
#endif
#ifdef TAMBOREE_STAGE_HAS_HOST
    HostBridge::shared().reset();
#endif
    // Drained after the resets above, so that anything they put in the pool goes too.
    AutoreleasePool::shared().drain();
    // With an error code remove_all() reports a failure without throwing, which would end the
    // program if it left a destructor.
    std::error_code ignored;
    if (!dataFolder_.empty()) std::filesystem::remove_all(dataFolder_, ignored);
}

void Stage::createDataFolder() {
    // mkdtemp() replaces the X characters in place, so it needs a writable buffer. It returns null
    // on failure, and then dataFolder_ is not assigned.
    std::string pattern = (std::filesystem::temp_directory_path() / "tamboree-stage-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) dataFolder_ = made;
}

void Stage::resetServices() {
    Director::shared().reset();
    EventLog::shared().clear();
    EventLog::shared().setKeeping(true);
    EventLog::shared().setStream(nullptr);
    Random::seed(options_.seed);
    Log::resetOnceKeys();
    TextureCache::shared().removeAllTextures();
    SpriteFrameCache::shared().removeSpriteFrames();
    AssetLocator::shared().reset();
    AssetLocator::shared().setWritablePath(dataFolder_);
    SettingsStore::shared().reset();
    // A newly made folder holds no settings file, so the store starts empty, and what is flushed
    // goes into the folder the destructor deletes.
    SettingsStore::shared().open(dataFolder_);
#ifdef TAMBOREE_STAGE_HAS_AUDIO
    AudioEngine::shared().reset();
    AudioEngine::shared().install(std::make_unique<RecordingAudioBackend>());
#endif
#ifdef TAMBOREE_STAGE_HAS_HOST
    HostBridge::shared().reset();
    HostBridge::shared().setHost(std::make_unique<RecordingHost>());
#endif
}

void Stage::run(Scene* scene) {
    Director& director = Director::shared();
    // A scene still waiting to run counts as well as a running one, so runWithScene() is called
    // only when the Director has neither.
    if (director.runningScene() || director.nextScene())
        director.replaceScene(scene);
    else
        director.runWithScene(scene);
    frame();
}

// [SECTION] Time

void Stage::advance(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    // Rounds to whole frames: with a step of 0.25, 0.6 seconds runs 2 frames and 0.1 seconds runs
    // none.
    frames(static_cast<int>(std::lround(seconds / options_.step)));
}

void Stage::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void Stage::frame() { Director::shared().mainLoop(options_.step); }

// [SECTION] Input

Vec2 Stage::referenceToPoint(float x, float y) const {
    // Reference coordinates span 1024 by 768 whatever the window size: x = 512 in a window 480
    // wide gives 240.
    const Size window = director().winSize();
    return {x * window.width / 1024.0f, y * window.height / 768.0f};
}

Vec2 Stage::referenceToView(float x, float y) const {
    return director().pointToView(referenceToPoint(x, y));
}

void Stage::touchDown(float x, float y, int id) {
    director().queueTouchDown(id, referenceToView(x, y));
    frame();
}

void Stage::touchMove(float x, float y, int id) {
    director().queueTouchMove(id, referenceToView(x, y));
    frame();
}

void Stage::touchUp(float x, float y, int id) {
    director().queueTouchUp(id, referenceToView(x, y));
    frame();
}

// Takes two frames, so the press and the release are never queued into the same one.
void Stage::tap(float x, float y, int id) {
    touchDown(x, y, id);
    touchUp(x, y, id);
}

void Stage::drag(float x1, float y1, float x2, float y2, float seconds, int id) {
    touchDown(x1, y1, id);
    // At least one move is made, even for zero seconds, so the touch reaches its end point before
    // it is lifted. With a step of 0.25, one second gives 4 moves, at 1/4, 2/4, 3/4 and all of the
    // way, and 6 frames with the press and the release.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / options_.step)));
    for (int i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f, id);
    }
    touchUp(x2, y2, id);
}

void Stage::pressBack() {
    director().queueBackKey();
    frame();
}

// [SECTION] What is on stage

Layer* Stage::firstLayer() const {
    Scene* scene = runningScene();
    if (!scene) return nullptr;
    // Looks at direct children only; a layer nested deeper is not found.
    for (Node* child : scene->children())
        if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
    return nullptr;
}

nlohmann::json Stage::dump() const { return SceneDump::dumpScene(); }

const std::vector<nlohmann::json>& Stage::events() const { return EventLog::shared().events(); }

std::vector<nlohmann::json> Stage::eventsOfType(const std::string& type) const {
    return EventLog::shared().eventsOfType(type);
}

} // namespace platform::testing
