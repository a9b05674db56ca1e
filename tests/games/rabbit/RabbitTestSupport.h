#pragma once

// The rabbit game on the games' fixture, at the level asked for; helpers that pick, flick and throw
// carrots and follow the rabbit.

#include <string>

#include "games/rabbit/RabbitGame.h"
#include "platform/assets/Texture.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/testing/Stage.h"
#include "support/GameFixture.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqTimer.h"

namespace rabbittest {

// Where the child's finger goes, in reference units.
inline constexpr platform::Vec2 kBasket{165.5f, 218.2f};
inline constexpr platform::Vec2 kFlickStart{512, 235};
using gametest::kMenuShortcut;
using gametest::kNextShortcut;

using GameSettings = gametest::LevelSettings;

class RabbitFixture : public gametest::LevelGameFixture<RabbitGame, &RABBIT_LEVEL_NO> {
protected:
    // [SECTION] Touches
    // Taps the basket and waits until the carrot has reached its place.
    void pickCarrot() {
        tap(kBasket);
        stage().advance(0.35f);
    }

    // Down at `from`, `moves` moves along the line (the last one onto `to`), up at `to`. The flick
    // lasts 1 + moves ticks of the game's 0.01 s timer: one for the frame of the touch-down and one for
    // each move.
    void flick(platform::Vec2 from, platform::Vec2 to, int moves = 4) {
        stage().touchDown(from.x, from.y);
        for (int i = 1; i <= moves; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(moves);
            stage().touchMove(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
        }
        stage().touchUp(to.x, to.y);
    }

    // A flick from just above the carrot to `to`.
    void throwTo(platform::Vec2 to, int moves = 4) { flick(kFlickStart, to, moves); }

    // The throw has landed (0.3 s) and its catch test has run; the carrot has not been reset yet.
    void waitForLanding() { stage().frames(19); }

    // [SECTION] The rabbit
    // Stops the pop-up cycle and stands the rabbit with its lower-left corner at the point.
    void freezeRabbitAt(platform::Vec2 layerPoints) {
        TiqTimer::TiqUnschedule(game(), &RabbitGame::ShowRabbit);
        game()->rabbitLayer()->stopAllActions();
        game()->rabbitLayer()->setPosition(layerPoints);
        stage().frame();
    }

    // Advances until the rabbit stands still above the catch line (it stays up for the level's stay
    // time); false when it does not within `seconds`.
    bool waitForRabbitUp(float seconds = 5) {
        const float catchLine = 480 * v();
        platform::Vec2 before = game()->rabbitLayer()->position();
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            stage().frame();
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
        stage().advance(0.4f);
    }

};

}  // namespace rabbittest
