// Jumps through the rings and over the pots, and the fire that fails the level.

#include "LionTestSupport.h"
#include "platform/scene/ParticleSystem.h"

namespace liontest {
namespace {

using LionFire = LionFixture;

// Distances are reference units from the lion's middle to the obstacle when the jump starts.
struct JumpCase {
    const char* name;
    float ahead;
    bool running;  // else the lion stands while it jumps
    bool burnt;
};

constexpr float kTakeOff = 600;

class Obstacle : public LionFixture, public testing::WithParamInterface<JumpCase> {
protected:
    void jumpTowards(bool running, float obstacleX) {
        if (running) {
            runAndJumpAt(kTakeOff);
        } else {
            placeLion(kTakeOff);
            jump();
            stage().advance(1.5f);
        }
        // The lion goes on to whatever it has not passed.
        runTo(obstacleX + 200);
    }
};

class RingJump : public Obstacle {};

// The ring's hit box sits on its lower rim, 5 units left of its creeper.
TEST_P(RingJump, TheLowerRimBurnsAndTheHoleLetsThrough) {
    const JumpCase& c = GetParam();
    start();
    clearTheFire();
    placeRing(0, kTakeOff + c.ahead + 5);
    jumpTowards(c.running, kTakeOff + c.ahead);
    EXPECT_EQ(game()->isBurnt(), c.burnt);
}

INSTANTIATE_TEST_SUITE_P(Cases, RingJump,
                         testing::Values(JumpCase{"StandingThroughTheHole", 150, false, false},
                                         JumpCase{"RunningThroughTheHole", 260, true, false},
                                         JumpCase{"TooLateTheRimMeetsItsHead", 100, true, true},
                                         JumpCase{"TooEarlyItLandsOnTheRim", 500, true, true},
                                         JumpCase{"NoJumpAtAll", 2000, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class PotJump : public Obstacle {};

TEST_P(PotJump, TheFlameBurnsUnlessTheLionIsAboveIt) {
    const JumpCase& c = GetParam();
    start();
    clearTheFire();
    placePot(0, kTakeOff + c.ahead);
    jumpTowards(c.running, kTakeOff + c.ahead);
    EXPECT_EQ(game()->isBurnt(), c.burnt);
}

INSTANTIATE_TEST_SUITE_P(Cases, PotJump,
                         testing::Values(JumpCase{"RunningOverTheFlame", 260, true, false},
                                         JumpCase{"TooLate", 100, true, true},
                                         JumpCase{"TooEarly", 500, true, true},
                                         JumpCase{"NoJumpAtAll", 2000, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LionFire, ABurnStopsTheCourseAndShowsTheFailedBoardHalfASecondLater) {
    start();
    clearTheFire();
    placePot(1, 300);
    ASSERT_TRUE(game()->isBurnt());
    EXPECT_EQ(effectCount("Oops.ogg"), 1u);
    EXPECT_TRUE(game()->burnParticles()->isActive());
    EXPECT_EQ(game()->burnParticles()->position(), game()->lion()->position());
    for (platform::Node* child : game()->children()) EXPECT_EQ(child->numberOfRunningActions(), 0u);
    // The buttons do nothing any more.
    press(kForward);
    EXPECT_FALSE(game()->isRunning());
    release(kForward);
    stage().advance(0.45f);
    EXPECT_FALSE(game()->board().isBuilt());
    stage().advance(0.1f);
    ASSERT_TRUE(game()->board().isBuilt());
    EXPECT_FALSE(game()->board().isPassed());
    EXPECT_EQ(effectCount("level fail pop up.ogg"), 1u);
    EXPECT_FALSE(game()->isCompleted()) << "no completion after a burn";
}

// Only rings 0 to 2 burn: the fourth, the double ring's second, has no hit box.
TEST_F(LionFire, TheDoubleRingsSecondHalfDoesNotBurn) {
    start();
    clearTheFire();
    game()->ring(3).place(300 * u(), 245 * u(), 235 * u());
    stage().advance(1);
    runTo(700);
    EXPECT_FALSE(game()->isBurnt());
}

}  // namespace
}  // namespace liontest
