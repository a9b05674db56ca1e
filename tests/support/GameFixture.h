#pragma once

// The fixture of every game's tests: the app launched on the generated asset pack (support/AppStage.h)
// with a fixed seed and language, then a fresh scene of the game. A missing pack fails each test.
// Touches take reference units (1024 x 768); readers of the event log.
//
//   class RabbitFixture : public gametest::GameFixture<RabbitGame> { ... the game's own helpers ... };
//   TEST_F(RabbitFixture, Something) { start({.language = "fr"}); tap({165, 218}); ... game()->... }

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/base/Geometry.h"
#include "platform/director/Director.h"
#include "support/AppStage.h"

namespace gametest {

// The frame's corner shortcuts, in reference units.
inline constexpr platform::Vec2 kMenuShortcut{60, 660};
inline constexpr platform::Vec2 kNextShortcut{60, 590};

struct GameSettings {
    std::string language = "en";
    std::uint32_t seed = 7;
    // Runs after the launch, before the game's scene is made (a level, a stored best score).
    std::function<void()> beforeGame = nullptr;
};

template <class Game>
class GameFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(apptest::assetPackPresent()); }

    void TearDown() override {
        stage_.reset();
        apptest::freshProcess();
    }

    // Launches the app and runs a fresh scene of the game; the stage keeps running it.
    void start(GameSettings settings = {}) {
        apptest::StageSettings stageSettings;
        stageSettings.language = settings.language;
        stageSettings.seed = settings.seed;
        stage_.reset();  // the old stage's reset must not follow the new one's
        stage_ = std::make_unique<apptest::AppStage>(stageSettings);
        if (settings.beforeGame) settings.beforeGame();
        stage().run(Game::scene());
        ASSERT_NE(game(), nullptr) << "the game's creation failed";
    }

    platform::testing::Stage& stage() { return **stage_; }
    const platform::testing::Stage& stage() const { return **stage_; }
    Game* game() const { return (**stage_).template runningLayer<Game>(); }

    // [SECTION] Reference layout
    float u() const { return platform::Director::shared().winSize().width / 1024.0f; }
    float v() const { return platform::Director::shared().winSize().height / 768.0f; }
    platform::Vec2 points(platform::Vec2 reference) const { return {reference.x * u(), reference.y * v()}; }
    platform::Vec2 reference(platform::Vec2 points) const { return {points.x / u(), points.y / v()}; }

    // [SECTION] Touches, in reference units
    void tap(platform::Vec2 at) { stage().tap(at.x, at.y); }

    // [SECTION] Event log
    std::size_t effectCount(const std::string& file) { return apptest::effectCount(stage(), file); }
    std::string lastSceneClass() { return apptest::lastSceneClass(stage()); }

    std::unique_ptr<apptest::AppStage> stage_;
};

// The settings of a game that keeps its level in a process-wide number.
struct LevelSettings {
    int level = 1;
    std::string language = "en";
    std::uint32_t seed = 7;
};

// The fixture of such a game: start() sets the number at `Level` before the scene is made.
template <class Game, int* Level>
class LevelGameFixture : public GameFixture<Game> {
protected:
    void start(LevelSettings settings = {}) {
        GameFixture<Game>::start({.language = settings.language,
                                  .seed = settings.seed,
                                  .beforeGame = [level = settings.level] { *Level = level; }});
    }
};

}  // namespace gametest
