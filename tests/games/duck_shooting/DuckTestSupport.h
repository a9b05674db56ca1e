#pragma once

// The duck shooting game on the games' fixture; helpers that hold a duck still where the finger goes
// and tap or double-tap it.

#include "games/duck_shooting/DuckShooting.h"
#include "platform/actions/DelayTime.h"
#include "platform/testing/Stage.h"
#include "support/GameFixture.h"
#include "toolkit/TiqImage.h"

namespace ducktest {

// In the sky, where no duck passes by itself and the boat never goes (reference units).
inline constexpr platform::Vec2 kSkySpot{300, 620};
inline constexpr platform::Vec2 kOtherSkySpot{700, 620};

class DuckFixture : public gametest::GameFixture<DuckShooting> {
protected:
    using Pool = DuckShooting::Pool;

    // Stands the duck at the reference point, busy with a long wait so that no generator takes it.
    TiqImage* holdDuck(Pool pool, int index, platform::Vec2 at) {
        TiqImage* duck = game()->duck(pool, index);
        duck->stopAllActions();
        duck->setPosition(points(at));
        duck->runAction(platform::DelayTime::create(1000));
        return duck;
    }

    // Two taps 2 frames apart, then the double-tap window passes.
    void doubleTap(platform::Vec2 at) {
        tap(at);
        stage().frames(2);
        tap(at);
        stage().advance(0.3f);
    }

    // One single tap, then the double-tap window passes.
    void singleTap(platform::Vec2 at) {
        tap(at);
        stage().advance(0.3f);
    }

    // Taps the swimming colour duck (+5) `times` times, one frame of play after each.
    void scoreByColourDuck(int times) {
        for (int i = 0; i < times; ++i) {
            holdDuck(Pool::SwimColor, 0, kSkySpot);
            tap(kSkySpot);
            stage().frame();
        }
    }
};

}  // namespace ducktest
