#pragma once

// The app on a headless stage as the platform launches it: a fresh process's globals, the generated
// asset pack, the recording audio and host (with the activity's methods), a fixed seed and language,
// then the application delegate's launch. Shared by the shell, menus and game tests; readers of what
// the audio and the host recorded.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "menus/GameRegistry.h"
#include "platform/assets/AssetLocator.h"
#include "platform/assets/PictureMemo.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/host/HostBridge.h"
#include "platform/host/Language.h"
#include "platform/host/RecordingHost.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/Stage.h"
#include "shell/AppDelegate.h"
#include "shell/Globals.h"
#include "shell/HostClasses.h"

namespace apptest {


inline void useAssetPack() { platform::AssetLocator::shared().addSearchPath(TAMBOREE_ASSET_PACK); }

// Puts the app's process-wide state back to a fresh process's.
inline void freshProcess() {
    restoreInitialGlobals();
    GameRegistry::restoreFactories();
    GameRegistry::resetLevels();
    platform::Language::reset();
}

// Whether the generated asset pack is there; every test that draws on it asserts this first, so that
// a missing pack fails the run instead of passing it by skipping.
inline ::testing::AssertionResult assetPackPresent() {
    if (std::filesystem::is_directory(TAMBOREE_ASSET_PACK)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no generated asset pack at " << TAMBOREE_ASSET_PACK
                                         << " (the build makes it: cmake --build BUILD --target asset_pack)";
}

inline platform::RecordingHost& host() {
    return *dynamic_cast<platform::RecordingHost*>(platform::HostBridge::shared().host());
}

inline platform::RecordingAudioBackend& audio() {
    return dynamic_cast<platform::RecordingAudioBackend&>(platform::AudioEngine::shared().backend());
}

// The activity's getters, as the host has them: no arguments, returning the activity object.
inline std::string activityGetter() { return std::string("()L") + HostClasses::activity() + ";"; }

// Gives the recording host the activity's getters (returning the activity) and its banner methods.
inline void giveHostTheActivity() {
    platform::RecordingHost& h = host();
    auto activity = [](const platform::HostCall&) {
        return platform::HostValue(platform::HostObject{HostClasses::activity(), 1});
    };
    for (const char* getter :
         {"getInstance", "getAd", "showMore", "hideMore", "mainScreenTrue", "mainScreenFalse"})
        h.addStatic(HostClasses::activity(), getter, activityGetter(), activity);
    h.addInstance(HostClasses::activity(), "adshow", "()V");
    h.addInstance(HostClasses::activity(), "adhide", "()V");
}

struct StageSettings {
    platform::Size frameSize{960, 640};
    // The device's language code (none: as the environment says) and the random generator's seed
    // (none: the stage's).
    std::optional<std::string> language = std::nullopt;
    std::optional<std::uint32_t> seed = std::nullopt;
    // Runs before launch, with the store open on the stage's folder (to leave an "earlier run").
    std::function<void(const std::string& folder)> beforeLaunch = nullptr;
    bool launch = true;
    // Whether the recording host has the activity's methods (else every call to it is not found).
    bool hostHasActivity = true;
    // Whether the pictures and sounds are there (else every one of them is missing).
    bool withAssets = true;
};

// A stage that runs the app's launch, as the platform would.
class AppStage {
public:
    explicit AppStage(StageSettings settings = {}) : stage_(makeOptions(std::move(settings))) {}

    platform::testing::Stage& operator*() { return stage_; }
    platform::testing::Stage* operator->() { return &stage_; }

private:
    static platform::testing::Stage::Options makeOptions(StageSettings settings) {
        // A test program launches the app hundreds of times over the same pack: each picture is
        // decoded once a program, and its pixels copied on every later launch.
        platform::PictureMemo::setEnabled(true);
        platform::testing::Stage::Options options;
        options.frameSize = settings.frameSize;
        if (settings.seed) options.seed = *settings.seed;
        options.launch = [settings] {
            freshProcess();
            if (settings.language) platform::Language::setOverrideCode(*settings.language);
            if (settings.withAssets) useAssetPack();
            if (settings.hostHasActivity) giveHostTheActivity();
            // A copy: open() forgets the store's own folder before it takes the new one.
            const std::string folder = platform::SettingsStore::shared().folder();
            if (settings.beforeLaunch) settings.beforeLaunch(folder);
            if (settings.launch) {
                AppDelegate delegate;
                delegate.applicationDidFinishLaunching();
            }
        };
        return options;
    }

    platform::testing::Stage stage_;
};

// Events of a type that have a field with a value.
inline std::vector<nlohmann::json> eventsWhere(platform::testing::Stage& stage, const std::string& type,
                                               const std::string& field, const nlohmann::json& value) {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& event : stage.eventsOfType(type))
        if (event.contains(field) && event[field] == value) found.push_back(event);
    return found;
}

inline std::size_t hostCallCount(platform::testing::Stage& stage, const std::string& method) {
    return eventsWhere(stage, "host", "method", method).size();
}

inline std::size_t effectCount(platform::testing::Stage& stage, const std::string& file) {
    return eventsWhere(stage, "effect", "file", file).size();
}

// The class of the layer the "scene" events named last.
inline std::string lastSceneClass(platform::testing::Stage& stage) {
    auto scenes = stage.eventsOfType("scene");
    return scenes.empty() ? std::string() : scenes.back().value("class", std::string());
}

}  // namespace apptest
