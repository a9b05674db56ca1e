#pragma once

// The mouse game on the games' fixture, at the level asked for; helpers that swipe the ring and wait
// for the jump to be judged.

#include <string>

#include "games/mouse/MouseGame.h"
#include "platform/assets/Texture.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/testing/Stage.h"
#include "support/GameFixture.h"
#include "toolkit/TiqImage.h"

namespace mousetest {

// Where the child's finger goes, in reference units.
inline constexpr platform::Vec2 kRing{510, 120};
using gametest::kMenuShortcut;
using gametest::kNextShortcut;

using GameSettings = gametest::LevelSettings;

class MouseFixture : public gametest::LevelGameFixture<MouseGame, &MOUSE_LEVEL_NO> {
protected:
    // Down at `from`, four moves along the line, up at `to` (reference units).
    void swipe(platform::Vec2 from, platform::Vec2 to) {
        const platform::Vec2 a = from, b = to;
        stage().touchDown(a.x, a.y);
        for (int i = 1; i <= 4; ++i) {
            const float f = static_cast<float>(i) / 4;
            stage().touchMove(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f);
        }
        stage().touchUp(b.x, b.y);
    }

    // The arrow's place, in reference units.
    platform::Vec2 arrowAt() const { return reference(game()->arrow()->position()); }

    // A swipe from the ring up to the arrow, or `missBy` reference units beside it.
    void swipeToArrow(float missBy = 0) { swipe(kRing, {arrowAt().x + missBy, 400}); }

    bool isJumping() const { return game()->ring()->numberOfRunningActions() > 0; }

    // The landing has been judged (0.42 s after the launch).
    void waitForJudgment() { stage().advance(0.5f); }
    // The ring is home and the mouse on its bank again.
    void waitForRest() { stage().advance(2.2f); }

    // Lands on the ring `times` times.
    void land(int times) {
        for (int i = 0; i < times; ++i) {
            const int before = game()->score();
            swipeToArrow();
            waitForRest();
            ASSERT_EQ(game()->score(), before + 1) << "landing " << i + 1;
        }
    }

    // Runs the frames until play has ended.
    void runToEnd() {
        for (int frame = 0; frame < 70 * 60 && !game()->isEnded(); ++frame) stage().frame();
        ASSERT_TRUE(game()->isEnded());
    }
};

}  // namespace mousetest
