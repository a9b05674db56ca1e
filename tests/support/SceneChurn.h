#pragma once

// Scene changes through every built screen of the app, in every way the director takes one: at
// once, through each transition kind, two replacements in one frame (with and without a transition),
// and a push followed by a pop. Shared by the churn test (live objects) and the churn benchmark
// (resident memory); it needs the app launched on a stage.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "menus/GameRegistry.h"
#include "menus/HelloWorld.h"
#include "menus/mainscreen.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/director/Director.h"
#include "platform/director/TransitionKinds.h"
#include "platform/scene/Scene.h"
#include "platform/testing/Stage.h"
#include "shell/SplashActivity.h"

namespace churn {

struct Screen {
    std::string layerClass;  // as the director's "scene" event names it
    std::function<platform::Scene*()> make;
};

// The splash, the title, the hub and every game the registry knows. A game that is not built has
// no factory and is left out: the caller checks the count.
inline std::vector<Screen> everyScreen() {
    std::vector<Screen> screens = {
        {"SplashActivity", [] { return SplashActivity::scene(); }},
        {"mainscreen", [] { return mainscreen::scene(); }},
        {"HelloWorld", [] { return HelloWorld::scene(); }},
    };
    for (int i = 0; i < kGameCount; ++i) {
        const GameId game = static_cast<GameId>(i);
        if (GameRegistry::factory(game))
            screens.push_back({GameRegistry::layerClassName(game), [game] { return GameRegistry::createScene(game); }});
    }
    return screens;
}

// The ways of changing scene, taken in turn by change(). Transitions last this long, so that one
// finishes within the frames a change runs.
inline constexpr int kWays = 5;
inline constexpr float kTransitionSeconds = 0.1f;
inline constexpr int kFramesPerChange = 3;

class Churn {
public:
    Churn(platform::testing::Stage& stage, std::vector<Screen> screens)
        : stage_(stage), screens_(std::move(screens)) {}

    // The n-th change: its way is n % kWays; its screens and transition kind move on with n so that
    // every screen meets every way.
    void change(std::size_t n) {
        platform::Director& director = platform::Director::shared();
        platform::Scene* first = screen(n).make();
        switch (n % kWays) {
            case 0: director.replaceScene(first); break;
            case 1: director.replaceScene(transitionInto(first, n)); break;
            case 2:
                // Two fingers on two buttons: the first replacement never runs.
                director.replaceScene(first);
                director.replaceScene(screen(n + 1).make());
                break;
            case 3:
                director.replaceScene(transitionInto(first, n));
                director.replaceScene(screen(n + 1).make());
                break;
            default:
                director.pushScene(first);
                stage_.frames(kFramesPerChange);
                director.popScene();
                break;
        }
        stage_.frames(framesFor(n));
    }

    // A plain scene runs and everything that was let go is freed: the live-object count is then
    // comparable from one call to the next.
    void settle() {
        stage_.run(platform::Scene::create());
        stage_.frames(framesFor(1) + 2);
        platform::TextureCache::shared().removeUnusedTextures();
        for (int round = 0; round < 4; ++round) platform::AutoreleasePool::shared().drain();
    }

    const std::vector<Screen>& screens() const { return screens_; }

private:
    // Over kWays * screens changes, each way meets every screen.
    const Screen& screen(std::size_t n) const { return screens_[(n / kWays + 3 * (n % kWays)) % screens_.size()]; }

    platform::Scene* transitionInto(platform::Scene* scene, std::size_t n) const {
        const int kind = static_cast<int>((n / kWays) % platform::TransitionKinds::kCount);
        return platform::TransitionKinds::create(kind, kTransitionSeconds, scene);
    }

    int framesFor(std::size_t n) const {
        const bool transition = n % kWays == 1 || n % kWays == 3;
        return transition ? static_cast<int>(kTransitionSeconds / stage_.step()) + kFramesPerChange
                          : kFramesPerChange;
    }

    platform::testing::Stage& stage_;
    std::vector<Screen> screens_;
};

}  // namespace churn
