#pragma once

// The penguin football game on the games' fixture; helpers that kick the ball in a direction, aim at
// the target and run the clock.

#include <cmath>
#include <filesystem>
#include <string>

#include "games/football/FootballKick.h"
#include "games/football/football.h"
#include "menus/BestScore.h"
#include "menus/CountUpScoreBoard.h"
#include "menus/SettingButtons.h"
#include "platform/assets/Texture.h"
#include "platform/scene/Label.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/Stage.h"
#include "support/GameFixture.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqLayer.h"

namespace footballtest {

// Where the child's finger goes, in reference units.
inline constexpr platform::Vec2 kSpot{512, 150};
using gametest::kMenuShortcut;
using gametest::kNextShortcut;
inline constexpr platform::Vec2 kBoardHome{400, 275};
inline constexpr platform::Vec2 kBoardReplay{600, 275};

// A row whose first hop lands on the target at each of its eight places.
inline int scoringRow(int place) {
    constexpr int kRows[] = {20, 10, 13, 17, 21, 8, 5, 4};
    return kRows[place - 1];
}

// An angle well inside a row's range.
inline float middleAngle(int row) {
    const FootballKick::Range& range = FootballKick::row(row).range;
    return (range.from + range.to) / 2;
}

struct GameSettings {
    std::string language = "en";
    std::uint32_t seed = 7;
    int storedBest = -1;  // written before the game starts; -1: nothing
};

class FootballFixture : public gametest::GameFixture<football> {
protected:
    void start(GameSettings settings = {}) {
        GameFixture::start({.language = settings.language, .seed = settings.seed, .beforeGame = [settings] {
                                if (settings.storedBest >= 0)
                                    platform::SettingsStore::shared().setIntForKey(BestScore::kPenguinFootball,
                                                                                   settings.storedBest);
                            }});
    }

    // Touch comes on 1 s after creation (the stage has run one frame).
    void waitForTouch() { stage().advance(1.0f); }

    // The reference point at `distance` points from the penalty spot in the direction `degrees`,
    // measured in points as the game measures it.
    platform::Vec2 liftPointAt(float degrees, float distance = 120) const {
        const float radians = degrees / 57.29578f;
        const platform::Vec2 spot = points(kSpot);
        return reference({spot.x + distance * std::cos(radians), spot.y + distance * std::sin(radians)});
    }

    // Down on the ball, `moves` moves towards the lift point, up there.
    void swipe(platform::Vec2 to, int moves = 6) {
        stage().touchDown(kSpot.x, kSpot.y);
        for (int i = 1; i <= moves; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(moves);
            stage().touchMove(kSpot.x + (to.x - kSpot.x) * f, kSpot.y + (to.y - kSpot.y) * f);
        }
        stage().touchUp(to.x, to.y);
    }
    void kickAt(float degrees) { swipe(liftPointAt(degrees)); }
    void kickRow(int row) { kickAt(middleAngle(row)); }

    // Kicks at the target where it stands now and waits for the judging.
    void kickAtTarget() {
        kickRow(scoringRow(game()->targetPlace()));
        waitForJudging();
    }
    // The first hop has landed and the kick is judged (0.5 s after the lift).
    void waitForJudging() { stage().advance(0.55f); }
    // The next ball is there and touch is back (2.8 s after the lift).
    void waitForNextBall() { stage().advance(2.3f); }

    // Scores `count` goals, one per kick.
    void scoreGoals(int count) {
        for (int i = 0; i < count; ++i) {
            const int before = game()->goals();
            kickAtTarget();
            ASSERT_EQ(game()->goals(), before + 1) << "a kick at target place " << game()->targetPlace();
            waitForNextBall();
        }
    }

    // Runs the clock until play is over (73.2 s after creation).
    void runOutOfTime() {
        for (int frame = 0; frame < 80 * 60 && !game()->isPlayOver(); ++frame) stage().frame();
        ASSERT_TRUE(game()->isPlayOver());
    }

    std::string keeperPicture() const {
        const platform::Texture* texture = game()->keeper()->texture();
        return texture ? std::filesystem::path(texture->name()).filename().string() : "";
    }
    SettingButtons* overlay() const {
        return dynamic_cast<SettingButtons*>(game()->childByTag(SettingButtons::kTag));
    }
    // Writes of the best goals to the settings store.
    std::size_t storeEvents() {
        std::size_t writes = 0;
        for (const auto& event : stage().eventsOfType("store"))
            if (event.value("key", "") == BestScore::kPenguinFootball) ++writes;
        return writes;
    }
};

}  // namespace footballtest
