// The reel: the ring goes down step by step while the button is held and back up to exactly where it
// started when any touch ends; its looping sound lasts as long as the hold.

#include "FishPickTestSupport.h"
#include "menus/HelloWorld.h"

namespace fishtest {
namespace {

// Holds and releases the reel button through touches on the stage and reads the rope, ring and hit
// areas after set stretches of time. A press starts both the lowering and the judging, and a touch
// end starts the rise; judging stops only once the ring is back at its top. Positions are divided
// by u() or v() to compare them in reference units.
class FishReelTest : public FishFixture {
protected:
    float ropeScale() const { return game()->reel().rope()->scaleY() / v(); }
    std::size_t reelPlays() { return effectCount("spining reel ( button press ).ogg"); }
    bool isJudging() const {
        return game()->isScheduled(platform::timerSelector(&FishPick::fun_CheckIntersect));
    }
};

TEST_F(FishReelTest, HoldingLowersTheRingSixteenUnitsATenthUntilTheRopeIsAtItsLongest) {
    start();
    EXPECT_FLOAT_EQ(ringY(), 442);
    EXPECT_NEAR(ropeScale(), 0.3f, 1e-5f);
    EXPECT_FALSE(isJudging()) << "nothing is judged while the ring is up";
    holdReel();
    EXPECT_TRUE(game()->isReelActive());
    EXPECT_TRUE(isJudging());
    // Step 1 comes with the press and five more are due at 0.1 to 0.5 s, making 6; 5 is accepted
    // as well because the last one is due right at the edge of the half second.
    stage().advance(0.5f);
    // The press's own step and one every 0.1 s since; the ring on its way to the last one.
    const int step = game()->reel().step();
    // Heights fall as the step grows, so the ring must lie between the places of the last two
    // steps.
    EXPECT_LE(ringY(), FishReel::ringY(step - 1));
    EXPECT_GE(ringY(), FishReel::ringY(step));
    EXPECT_GE(game()->reel().step(), 5);
    EXPECT_LE(game()->reel().step(), 6);
    // Far more than the 2.5 s needed to reach the bottom, so this also shows that the step stops
    // at kDeepestStep.
    stage().advance(5);
    EXPECT_EQ(game()->reel().step(), FishReel::kDeepestStep);
    EXPECT_FLOAT_EQ(ringY(), kDeepRingY);
    EXPECT_NEAR(ropeScale(), 1.4f, 1e-5f);
    EXPECT_NEAR(game()->reel().ringTop()->positionY() / v(), kDeepRingY, 1e-3f);
    EXPECT_NEAR(game()->reel().leftHitArea()->positionX() / u(), kLeftArea, 1e-3f);
    EXPECT_NEAR(game()->reel().rightHitArea()->positionY() / v(), kDeepRingY, 1e-3f);
}

TEST_F(FishReelTest, ReleasingRaisesTheRingBackToItsStartAndEndsTheJudging) {
    start();
    for (int round = 0; round < 3; ++round) {
        holdReel();
        // Holds of 0.75, 1.35 and 1.95 s without a restart in between, so a rise that ended
        // slightly off 442 would carry into the next round.
        stage().advance(0.75f + 0.6f * static_cast<float>(round));
        releaseReel();
        EXPECT_FALSE(game()->isReelActive());
        EXPECT_TRUE(isJudging()) << "judging goes on while the ring rises";
        stage().advance(3);
        EXPECT_FLOAT_EQ(ringY(), 442) << "round " << round;
        EXPECT_NEAR(ropeScale(), 0.3f, 1e-5f);
        EXPECT_FALSE(isJudging());
    }
}

TEST_F(FishReelTest, ATouchEndingAnywhereRaisesTheRing) {
    start();
    holdReel();
    stage().advance(1);
    const float down = ringY();
    // A second finger elsewhere, lifted: the ring goes up although the button is still held.
    stage().touchDown(500, 600, 1);
    stage().touchUp(500, 600, 1);
    stage().advance(0.3f);
    EXPECT_GT(ringY(), down);
    EXPECT_FALSE(game()->isReelActive());
}

TEST_F(FishReelTest, APressWhileTheRingRisesLowersItAgainFromWhereItIs) {
    start();
    holdReel();
    stage().advance(2.5f);
    releaseReel();
    stage().advance(0.5f);
    const float rising = ringY();
    EXPECT_GT(rising, kDeepRingY);
    holdReel();
    stage().advance(0.3f);
    EXPECT_LT(ringY(), rising);
    EXPECT_GT(ringY(), kDeepRingY) << "it went down from where it was, not from the top";
}

TEST_F(FishReelTest, ThePressOutsideTheButtonDoesNothing) {
    start();
    // Level with the button but 143 units to its left: 943 - 800.
    stage().touchDown(800, 130);
    stage().advance(1);
    EXPECT_FALSE(game()->isReelActive());
    EXPECT_FLOAT_EQ(ringY(), 442);
    EXPECT_EQ(reelPlays(), 0u);
}

TEST_F(FishReelTest, TheReelSoundLoopsWhileHeldAndStopsOnRelease) {
    start();
    holdReel();
    const auto plays = eventsWhereFile("effect", "spining reel ( button press ).ogg");
    ASSERT_EQ(plays.size(), 1u);
    // A missing loop key reads as false and fails here.
    EXPECT_TRUE(plays[0].value("loop", false));
    const auto id = plays[0]["id"];
    stage().advance(0.5f);
    releaseReel();
    EXPECT_EQ(apptest::eventsWhere(stage(), "effect-stop", "id", id).size(), 1u);
}

TEST_F(FishReelTest, LeavingThroughAShortcutWithTheButtonHeldSilencesTheReel) {
    start();
    holdReel();
    const auto id = eventsWhereFile("effect", "spining reel ( button press ).ogg").at(0)["id"];
    // A second finger, since the first still holds the reel down.
    stage().touchDown(kMenuShortcut.x, kMenuShortcut.y, 1);
    stage().advance(2);
    EXPECT_NE(stage().runningLayer<HelloWorld>(), nullptr) << "the menu shortcut works with the ring down";
    EXPECT_GE(apptest::eventsWhere(stage(), "effect-stop", "id", id).size(), 1u);
}

}  // namespace
}  // namespace fishtest
