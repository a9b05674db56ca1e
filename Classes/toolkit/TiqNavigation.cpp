/*
 * Forwards scene changes to the shared director and turns null scenes away with a warning before
 * they reach it. A transition wraps the new scene and is then handed over like an ordinary scene.
 * Separately, a hook in the director stops, scales and anchors scenes as they change hands; it
 * works only once installSceneHandOverRule has been called.
 */
#include "TiqNavigation.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/director/TransitionKinds.h"
#include "platform/storage/SettingsStore.h"

// Stops the build if the platform's count differs from the header's literal 34, which bounds the
// kind check in presentView.
static_assert(TiqNavigation::kTransitionKinds == platform::TransitionKinds::kCount);

namespace {

platform::Director& director() { return platform::Director::shared(); }

bool hasScene(platform::Scene* scene, const char* operation) {
    if (scene) return true;
    platform::Log::warning(std::string(operation) + ": no scene (null), the running scene stays");
    return false;
}

// The vertical scale every scene is handed: the stored "Scale_Ratio". Launch always writes it; a store
// that has never held it (a fresh or reset store) gives 1.0 rather than scenes squeezed to nothing.
float storedScaleRatio() {
    const platform::SettingsStore& store = platform::SettingsStore::shared();
    return store.hasKey("Scale_Ratio") ? store.floatForKey("Scale_Ratio") : 1.0f;
}

// Either scene may be null on a replacement, and each is then skipped. The ratio is read anew at
// every hand-over, so a changed setting applies from the next scene on.
void handOver(platform::Scene* incoming, platform::Scene* outgoing, platform::SceneChange change) {
    const float ratio = storedScaleRatio();
    if (change == platform::SceneChange::Replace) {
        if (outgoing) {
            outgoing->stopAllActions();
            outgoing->setScaleY(1.0f);
        }
        if (!incoming) return;
        incoming->setScaleY(1.0f);
        incoming->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        incoming->setScaleY(ratio);
    } else if (incoming) {
        incoming->setScaleY(1.0f);
        incoming->setScaleY(ratio);
    }
}

}  // namespace

void TiqNavigation::presentView(platform::Scene* scene) {
    if (hasScene(scene, "presentView")) director().replaceScene(scene);
}

void TiqNavigation::presentView(platform::Scene* scene, int kind, float duration) {
    // This comes before the null check, so a kind such as -1 or 34 returns without a log line even
    // when the scene is null too.
    if (kind < 0 || kind >= kTransitionKinds) return;
    if (!hasScene(scene, "presentView")) return;
    // The platform numbers its transitions as this toolkit does (0 cross-fade ... 33 zoom flip Y).
    platform::Scene* transition = platform::TransitionKinds::create(kind, duration, scene);
    if (!transition) {
        platform::Log::warning("presentView: transition kind " + std::to_string(kind) +
                               " could not be built, the scene is shown without it");
        // Falling back to the bare scene keeps the navigation working; only the effect is lost.
        transition = scene;
    }
    director().replaceScene(transition);
}

void TiqNavigation::pushView(platform::Scene* scene) {
    if (hasScene(scene, "pushView")) director().pushScene(scene);
}

void TiqNavigation::popView() { director().popScene(); }

void TiqNavigation::popToRootView() { director().popToRootScene(); }

void TiqNavigation::pause() { director().pause(); }

void TiqNavigation::resume() { director().resume(); }

void TiqNavigation::end() { director().end(); }

void TiqNavigation::installSceneHandOverRule() { director().setSceneHandOverHook(handOver); }
