#pragma once

// The lion game on the games' fixture, at the level asked for; helpers that hold its buttons, jump
// and read where the lion is, in reference units.

#include <string>

#include "games/lion/HelloWorld_lion.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/testing/Stage.h"
#include "support/GameFixture.h"
#include "toolkit/TiqButton.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqTimer.h"

namespace liontest {

// Where the buttons show in the window, in reference units.
inline constexpr platform::Vec2 kForward{200, 130};
inline constexpr platform::Vec2 kBack{70, 130};
inline constexpr platform::Vec2 kJump{900, 130};

using GameSettings = gametest::LevelSettings;

class LionFixture : public gametest::LevelGameFixture<HelloWorld_lion, &LION_LEVEL_NO> {
protected:
    // The lion's x in reference units of the course.
    float lionX() const { return game()->lion()->positionX() / u(); }
    float lionY() const { return game()->lion()->positionY() / v(); }

    void press(platform::Vec2 at) { stage().touchDown(at.x, at.y); }
    void release(platform::Vec2 at) { stage().touchUp(at.x, at.y); }
    void jump() { tap(kJump); }

    // Takes the fire away, so that the lion can run the whole course: rings and pots far behind
    // the lion are recycled, so they go far ahead of it.
    void clearTheFire() {
        for (int i = 0; i < HelloWorld_lion::kRingCount; ++i) {
            game()->ring(i).stop();
            game()->ring(i).place(1e7f, 1e7f, 1e7f);
            for (TiqImage* part : {game()->pot(i).back(), game()->pot(i).front(), game()->pot(i).flame()}) {
                part->stopAllActions();
                part->applyPositionX(1e7f);
            }
        }
    }

    // Ring i still, its creeper at x (reference units), its halves where the course puts them.
    void placeRing(int i, float creeperX) {
        game()->ring(i).stop();
        game()->ring(i).place(creeperX * u(), (creeperX - 55) * u(), (creeperX - 65) * u());
        stage().frame();
    }
    // Pot i still, its flame at x (reference units).
    void placePot(int i, float x) {
        for (TiqImage* part : {game()->pot(i).back(), game()->pot(i).front(), game()->pot(i).flame()}) {
            part->stopAllActions();
            part->applyPositionX(x * u());
        }
        stage().frame();
    }

    // Runs the lion to x and, still running, jumps there (the second finger taps the jump button);
    // lets go 1.5 s later.
    void runAndJumpAt(float x) {
        press(kForward);
        for (int f = 0; f < 20000 && lionX() < x && !game()->isBurnt(); ++f) stage().frame();
        stage().tap(kJump.x, kJump.y, 1);
        stage().advance(1.5f);
        release(kForward);
    }

    // Holds forward until the lion is at x (reference units) or the frames run out.
    void runTo(float x, int maxFrames = 20000) {
        press(kForward);
        for (int f = 0; f < maxFrames && lionX() < x && !game()->isBurnt() && !game()->isCompleted(); ++f)
            stage().frame();
        release(kForward);
    }

    // Puts the lion at x (reference units) on the ground.
    void placeLion(float x) {
        game()->lion()->stopAllActions();
        game()->lion()->setPosition(x * u(), 280 * v());
        // The view catches up in the frame after the focus moved.
        stage().frames(2);
    }
};

}  // namespace liontest
