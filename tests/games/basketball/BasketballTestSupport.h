#pragma once

// The basketball on the games' fixture: throws made with the finger (down on the ball, moves up,
// up), and readers of the ball's flight and the hoops.

#include <algorithm>
#include <string>

#include <box2d/box2d.h>

#include "games/basketball/Basketball1.h"
#include "menus/BestScore.h"
#include "platform/scene/Label.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/Stage.h"
#include "support/GameFixture.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqTimer.h"

namespace baskettest {

// Where the child's finger goes, in reference units.
inline constexpr platform::Vec2 kBall{512, 125};
using gametest::kMenuShortcut;
using gametest::kNextShortcut;
inline constexpr platform::Vec2 kBoardHome{400, 275};
inline constexpr platform::Vec2 kBoardReplay{600, 275};

// A throw: the finger goes down on the ball and moves by (dx, dy) reference units every frame
// until the ball is thrown (it rises above the hold line) or the moves run out; then it lifts.
struct Throw {
    float dx = 0;
    float dy = 20;
    int moves = 30;
};

struct GameSettings {
    std::string language = "en";
    std::uint32_t seed = 7;
    // A best score stored before the game starts; none when negative.
    int storedBest = -1;
};

class BasketFixture : public gametest::GameFixture<Basketball1> {
protected:
    void start(GameSettings settings = {}) {
        GameFixture::start({.language = settings.language,
                            .seed = settings.seed,
                            .beforeGame = [best = settings.storedBest] {
                                if (best >= 0)
                                    platform::SettingsStore::shared().setIntForKey(BestScore::kBasketball,
                                                                                   best);
                            }});
        // The flyers stay away unless a test sends them.
        TiqTimer::TiqUnschedule(game(), &Basketball1::fun_BirdFly);
        TiqTimer::TiqUnschedule(game(), &Basketball1::fun_TimeMovement);
    }

    // [SECTION] Throws
    // Makes the throw from the ball's place; true when the ball was thrown.
    bool throwBall(Throw how, platform::Vec2 from = kBall) {
        stage().touchDown(from.x, from.y);
        platform::Vec2 at = from;
        for (int i = 0; i < how.moves && game()->isHolding(); ++i) {
            at = {at.x + how.dx, at.y + how.dy};
            stage().touchMove(at.x, at.y);
        }
        stage().touchUp(at.x, at.y);
        return !game()->isBallReady();
    }

    // Advances until the next ball waits on the rest (or the seconds run out); the highest point
    // the thrown ball reached, in reference units.
    float waitForNextBall(float seconds = 6) {
        float highest = 0;
        b2Body* thrown = game()->ball();
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !game()->isBallReady(); ++frame) {
            stage().frame();
            if (game()->ball() == thrown) highest = std::max(highest, ballHeight());
        }
        return highest;
    }

    // A throw and its whole flight; the goals it made.
    int goalsOf(Throw how) {
        const int before = game()->goals();
        EXPECT_TRUE(throwBall(how)) << "the ball was not thrown";
        waitForNextBall();
        return game()->goals() - before;
    }

    // [SECTION] Readers
    // Reference units.
    float ballHeight() const { return game()->ballSprite()->positionY() / v(); }
    platform::Vec2 ballPlace() const { return reference(game()->ballSprite()->position()); }
    float rimX(int hoop, bool right) const {
        const BasketHoop& h = game()->hoop(hoop);
        return (right ? h.rightRim : h.leftRim)->GetPosition().x * BasketWorld::kPointsPerMetre / u();
    }
    std::string text(const platform::Label* label) const {
        return label ? label->string() : std::string("(none)");
    }
    // Advances until the match is over; false when it is not within the seconds.
    bool waitForMatchEnd(float seconds = 60) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !game()->isMatchOver(); ++frame)
            stage().frame();
        return game()->isMatchOver();
    }
};

}  // namespace baskettest
