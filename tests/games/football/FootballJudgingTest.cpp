// Judging 0.5 s after a kick: the target, the keeper, the net; the banners, the voices and the new
// target place.

#include <set>

#include <gtest/gtest.h>

#include "FootballTestSupport.h"

namespace footballtest {
namespace {

// Kicks the ball in chosen rows and checks the verdict that follows 0.5 s after the lift: the
// score, the banner, the voice and where the keeper stands. A test starts a game, waits for touch,
// kicks and steps past the judging; before another kick it also waits for the next ball, since
// touch is off until then. The two helpers sum the voices of a goal and of a miss, so a test need
// not know which one was picked.
class FootballJudging : public FootballFixture {
protected:
    std::size_t praises() {
        return effectCount("aha.ogg") + effectCount("good job.ogg") + effectCount("keep going .ogg") +
               effectCount("you doing nice.ogg");
    }
    std::size_t encouragements() {
        return effectCount("be quicker next time.ogg") + effectCount("best luck for the next time.ogg") +
               effectCount("better luck next time.ogg") + effectCount("oh ops.ogg");
    }
};

TEST_F(FootballJudging, ABallOnTheTargetIsAGoal) {
    start();
    waitForTouch();
    // Row 21 below is the scoring row for place 5 alone, so the test stops here if the seed puts
    // the target elsewhere.
    ASSERT_EQ(game()->targetPlace(), 5) << "the first target hangs at place 5 (u 210)";
    kickRow(21);
    stage().advance(0.45f);
    EXPECT_EQ(game()->goals(), 0) << "judged only when the first hop has landed";
    stage().advance(0.1f);
    EXPECT_EQ(game()->goals(), 1);
    EXPECT_EQ(game()->scoreLabel()->string(), "1");
    EXPECT_EQ(praises(), 1u);
    EXPECT_EQ(encouragements(), 0u);
    EXPECT_EQ(game()->keeper()->zOrder(), 10) << "the keeper stands before the net";
    EXPECT_TRUE(game()->goalStars()->isActive());
    stage().advance(0.1f);
    EXPECT_NEAR(game()->goalBanner()->scaleX(), game()->refU(), 1e-4);
    EXPECT_EQ(game()->missBanner()->scaleX(), 0);
    waitForNextBall();
    EXPECT_EQ(game()->keeper()->zOrder(), 6);
    EXPECT_EQ(game()->goalBanner()->scaleX(), 0) << "the banner goes with the next ball";
}

TEST_F(FootballJudging, ABallOnTheKeeperIsAMiss) {
    start();
    waitForTouch();
    kickRow(17);  // straight up: the keeper dives to (400, 466), the target hangs at u 210
    waitForJudging();
    EXPECT_EQ(game()->goals(), 0);
    EXPECT_EQ(game()->scoreLabel()->string(), "0");
    EXPECT_EQ(encouragements(), 1u);
    EXPECT_EQ(praises(), 0u);
    stage().advance(0.1f);
    EXPECT_NEAR(game()->missBanner()->scaleY(), game()->refV(), 1e-4);
    EXPECT_EQ(game()->goalBanner()->scaleX(), 0);
}

TEST_F(FootballJudging, ABallOnTheNetAloneIsAMiss) {
    start();
    waitForTouch();
    kickRow(17);
    // At 0.4 s the dive is over and the judging is still 0.1 s away. Moved earlier, the keeper
    // would be carried back by its dive; moved later, it would already have been judged.
    stage().advance(0.4f);
    // The keeper steps out of the way after its dive: the ball meets only the net.
    game()->keeper()->stopAllActions();
    game()->keeper()->setPosition(points({900, 100}));
    stage().advance(0.15f);
    // Confirms the setup: without contact with the net, a miss would prove nothing about the net.
    ASSERT_TRUE(game()->ball()->boundingBox().intersectsRect(game()->net()->boundingBox()));
    EXPECT_EQ(game()->goals(), 0);
    EXPECT_EQ(encouragements(), 1u);
}

TEST_F(FootballJudging, AKickBelowTheGoalLineIsNeverJudged) {
    for (int row : {25, 27, 28, 29}) {
        start();
        waitForTouch();
        kickRow(row);
        // Twice the 0.5 s after which a judged kick gets its voice, so silence here is not just a
        // late verdict.
        stage().advance(1);
        EXPECT_EQ(praises() + encouragements(), 0u) << "row " << row;
        EXPECT_EQ(game()->missBanner()->scaleX(), 0) << "row " << row;
    }
}

TEST_F(FootballJudging, EveryTargetPlaceCanBeScoredAndPlacesAreDrawnAnew) {
    start({.seed = 3});
    waitForTouch();
    std::set<int> places;
    // A round takes 0.55 + 2.3 = 2.85 s, so even 24 kicks end at about 69.4 s, before play stops
    // at 73.2 s. The loop ends sooner once all places have been seen.
    for (int kick = 0; kick < 24 && places.size() < football::kTargetPlaces; ++kick) {
        const int place = game()->targetPlace();
        places.insert(place);
        EXPECT_NEAR(reference(game()->target()->position()).x, football::targetPlaceU(place), 0.01);
        EXPECT_EQ(game()->hiddenTarget()->position(), game()->target()->position());
        const int before = game()->goals();
        kickAtTarget();
        EXPECT_EQ(game()->goals(), before + 1) << "a kick at place " << place;
        waitForNextBall();
    }
    EXPECT_EQ(places.size(), 8u);
}

// The first miss has no earlier voice to stop, so two misses leave one stop event, not two.
TEST_F(FootballJudging, EachListOfVoicesStopsItsOwnLastVoice) {
    start();
    waitForTouch();
    kickRow(17);
    waitForJudging();
    waitForNextBall();
    kickRow(17);
    waitForJudging();
    // The second miss stopped the first one's voice.
    EXPECT_EQ(stage().eventsOfType("effect-stop").size(), 1u);
}

// The last 1.2 s: the clock shows "1" and the time left is already 0, yet play is still on.
TEST_F(FootballJudging, AGoalWhileTheClockShowsOneStillCounts) {
    start();
    for (int frame = 0; frame < 80 * 60 && game()->timeLeft() > 0; ++frame) stage().frame();
    ASSERT_EQ(game()->clockLabel()->string(), "1");
    ASSERT_FALSE(game()->isPlayOver());
    // The kick starts at about 72.0 s and is judged near 72.5 s, still ahead of the final tick at
    // 73.2 s.
    kickAtTarget();
    EXPECT_EQ(game()->goals(), 1);
    EXPECT_EQ(game()->scoreLabel()->string(), "1");
    runOutOfTime();
    EXPECT_EQ(BestScore::read(BestScore::kPenguinFootball), 1);
}

}  // namespace
}  // namespace footballtest
