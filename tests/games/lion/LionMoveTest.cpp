// Running, walking back, the view that follows the lion and the back button's limit.

#include "LionTestSupport.h"
#include "menus/SettingButtons.h"

namespace liontest {
namespace {

using LionMove = LionFixture;

TEST_F(LionMove, CreationLaysTheCourseOut) {
    start();
    EXPECT_NEAR(lionX(), 200, 0.01);
    EXPECT_NEAR(lionY(), 280, 0.01);
    EXPECT_EQ(effectCount("you need to pass the lion through the ring.ogg"), 1u);
    for (int k = 0; k < HelloWorld_lion::kMarkerCount; ++k) {
        EXPECT_EQ(game()->markerLabel(k)->string(), std::to_string(10 * (k + 1)) + "m");
        EXPECT_NEAR(game()->marker(k)->positionX(), 700 * u() + 800 * k, 0.01) << "marker " << k;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(game()->ring(i).front()->childrenCount(), 12u);
        EXPECT_EQ(game()->ring(i).back()->childrenCount(), 11u);
    }
    EXPECT_GT(game()->ring(3).creeper()->positionX(), 9999) << "the fourth ring waits parked";
    EXPECT_EQ(game()->levelLabel()->string(), "Level : 1");
    EXPECT_EQ(game()->childByTag(SettingButtons::kTag)->zOrder(), SettingButtons::kZOrder);
}

TEST_F(LionMove, ForwardRunsTheLionOneStepAFrameAndTheViewFollows) {
    start();
    clearTheFire();
    press(kForward);
    EXPECT_TRUE(game()->isRunning());
    EXPECT_EQ(effectCount("Main_other button.ogg"), 1u);
    stage().frames(120);
    release(kForward);
    EXPECT_FALSE(game()->isRunning());
    stage().frames(30);
    // 121 frames held (the touch-down's included), 5 units each, each spread over 0.2 s: letting go
    // stops the last twelve on their way.
    EXPECT_NEAR(lionX(), 200 + 5 * 121 - 5 * 66 / 12.f, 0.5);
    // The view keeps the lion 312 units left of the window's middle.
    const float shown = game()->convertToWorldSpace(game()->lion()->position()).x / u();
    EXPECT_NEAR(shown, 512 - 312, 1);
    // The buttons ride along: still where the finger finds them.
    for (platform::Vec2 at : {kForward, kBack}) {
        const platform::Vec2 window = stage().referenceToPoint(at.x, at.y);
        EXPECT_TRUE(game()->forwardButton()->boundingBox().containsPoint(game()->convertToNodeSpace(window)) ||
                    game()->backButton()->boundingBox().containsPoint(game()->convertToNodeSpace(window)));
    }
    EXPECT_EQ(game()->lion()->numberOfRunningActions(), 0u) << "standing: every action stopped";
}

TEST_F(LionMove, BackWalksThreePointsAFrame) {
    start();
    clearTheFire();
    runTo(900);
    stage().frames(30);
    const float before = game()->lion()->positionX();
    press(kBack);
    EXPECT_TRUE(game()->isBacking());
    stage().frames(60);
    release(kBack);
    stage().frames(30);
    EXPECT_NEAR(before - game()->lion()->positionX(), 3 * 61 - 3 * 66 / 12.f, 0.5);
}

// The back button stops 220 units right of the course's start, wherever the lion is: the
// backgrounds that go round ahead of the lion must not stop it.
TEST_F(LionMove, TheBackLimitHoldsAllAlongTheCourse) {
    start();
    clearTheFire();
    for (float at : {400.f, 2500.f, 3500.f, 4400.f, 6500.f, 7500.f, 9000.f, 12000.f}) {
        runTo(at);
        stage().advance(1.6f);  // the backgrounds' round
        const float before = lionX();
        press(kBack);
        stage().frames(30);
        release(kBack);
        stage().frames(15);
        const float limit = game()->backLimit() / u();
        EXPECT_LT(lionX(), before - 1) << "the back button is dead at " << before;
        EXPECT_GE(lionX(), limit - 2) << "at " << before;
    }
    // Held long at the start, the lion stops at the limit.
    start();
    clearTheFire();
    runTo(500);
    press(kBack);
    stage().frames(600);
    release(kBack);
    stage().frames(15);
    EXPECT_NEAR(lionX(), 220, 0.5);
}

}  // namespace
}  // namespace liontest
