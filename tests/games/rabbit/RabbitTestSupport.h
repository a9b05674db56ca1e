#pragma once

// The rabbit game on a headless stage: the app launched on the generated asset pack with a fixed seed
// and language, then a fresh rabbit game at the level asked for. Helpers touch at reference positions
// (1024 x 768) and read what the game and the event log show.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "games/rabbit/RabbitGame.h"
#include "menus/GameRegistry.h"
#include "platform/assets/AssetLocator.h"
#include "platform/assets/Texture.h"
#include "platform/host/Language.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/testing/Stage.h"
#include "shell/AppDelegate.h"
#include "shell/Globals.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqTimer.h"

namespace rabbittest {

// Where the child's finger goes, in reference units.
inline constexpr platform::Vec2 kBasket{165.5f, 218.2f};
inline constexpr platform::Vec2 kFlickStart{512, 235};
inline constexpr platform::Vec2 kMenuShortcut{60, 660};
inline constexpr platform::Vec2 kNextShortcut{60, 590};

struct GameSettings {
    int level = 1;
    std::string language = "en";
    std::uint32_t seed = 7;
};

class RabbitFixture : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(TAMBOREE_ASSET_PACK))
            GTEST_SKIP() << "no generated asset pack at " << TAMBOREE_ASSET_PACK << " (scripts/generate-assets)";
    }

    // Launches the app and runs a fresh rabbit game; the stage keeps running it.
    void start(GameSettings settings = {}) {
        platform::testing::Stage::Options options;
        options.seed = settings.seed;
        options.launch = [settings] {
            restoreInitialGlobals();
            GameRegistry::restoreFactories();
            platform::Language::reset();
            platform::Language::setOverrideCode(settings.language);
            platform::AssetLocator::shared().addSearchPath(TAMBOREE_ASSET_PACK);
            AppDelegate delegate;
            delegate.applicationDidFinishLaunching();
        };
        stage_.reset();  // the old stage's reset must not follow the new one's
        stage_ = std::make_unique<platform::testing::Stage>(options);
        RABBIT_LEVEL_NO = settings.level;
        stage_->run(RabbitGame::scene());
        ASSERT_NE(game(), nullptr);
    }

    void TearDown() override {
        stage_.reset();
        GameRegistry::restoreFactories();
        platform::Language::reset();
        restoreInitialGlobals();
    }

    platform::testing::Stage& stage() { return *stage_; }
    RabbitGame* game() const { return stage_->runningLayer<RabbitGame>(); }

    float u() const { return stage_->director().winSize().width / 1024.0f; }
    float v() const { return stage_->director().winSize().height / 768.0f; }
    platform::Vec2 points(platform::Vec2 reference) const { return {reference.x * u(), reference.y * v()}; }
    platform::Vec2 reference(platform::Vec2 points) const { return {points.x / u(), points.y / v()}; }

    // [SECTION] Touches
    void tap(platform::Vec2 at) { stage_->tap(at.x, at.y); }

    // Taps the basket and waits until the carrot has reached its place.
    void pickCarrot() {
        tap(kBasket);
        stage_->advance(0.35f);
    }

    // Down at `from`, `moves` moves along the line (the last one onto `to`), up at `to`. The flick
    // lasts 1 + moves ticks of the game's 0.01 s timer: one for the frame of the touch-down and one for
    // each move.
    void flick(platform::Vec2 from, platform::Vec2 to, int moves = 4) {
        stage_->touchDown(from.x, from.y);
        for (int i = 1; i <= moves; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(moves);
            stage_->touchMove(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
        }
        stage_->touchUp(to.x, to.y);
    }

    // A flick from just above the carrot to `to`.
    void throwTo(platform::Vec2 to, int moves = 4) { flick(kFlickStart, to, moves); }

    // The throw has landed (0.3 s) and its catch test has run; the carrot has not been reset yet.
    void waitForLanding() { stage_->frames(19); }

    // [SECTION] The rabbit
    // Stops the pop-up cycle and stands the rabbit with its lower-left corner at the point.
    void freezeRabbitAt(platform::Vec2 layerPoints) {
        TiqTimer::TiqUnschedule(game(), &RabbitGame::ShowRabbit);
        game()->rabbitLayer()->stopAllActions();
        game()->rabbitLayer()->setPosition(layerPoints);
        stage_->frame();
    }

    // Advances until the rabbit stands still above the catch line (it stays up for the level's stay
    // time); false when it does not within `seconds`.
    bool waitForRabbitUp(float seconds = 5) {
        const float catchLine = 480 * v();
        platform::Vec2 before = game()->rabbitLayer()->position();
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            stage_->frame();
            const platform::Vec2 now = game()->rabbitLayer()->position();
            if (now == before && now.y > catchLine && game()->rabbitLayer()->numberOfRunningActions() > 0) return true;
            before = now;
        }
        return false;
    }

    // The middle of the rabbit's hit box, in reference units.
    platform::Vec2 rabbitMiddle() const {
        const platform::Rect box = game()->rabbitBox()->boundingBox();
        return reference({box.midX(), box.midY()});
    }

    // Picks a carrot, waits for the rabbit to stand up and throws the carrot at it; then waits until
    // the carrot is back in the basket.
    void catchPoppingRabbit() {
        pickCarrot();
        ASSERT_TRUE(waitForRabbitUp()) << "the rabbit never stood up";
        const int before = game()->caught();
        throwTo(rabbitMiddle());
        waitForLanding();
        ASSERT_EQ(game()->caught(), before + 1) << "a throw at the rabbit's middle was not caught";
        stage_->advance(0.4f);
    }

    // [SECTION] Event log
    std::size_t effectCount(const std::string& file) const {
        std::size_t count = 0;
        for (const nlohmann::json& event : stage_->eventsOfType("effect"))
            if (event.value("file", std::string()) == file) ++count;
        return count;
    }
    std::string lastSceneClass() const {
        auto scenes = stage_->eventsOfType("scene");
        return scenes.empty() ? std::string() : scenes.back().value("class", std::string());
    }

    std::unique_ptr<platform::testing::Stage> stage_;
};

}  // namespace rabbittest
