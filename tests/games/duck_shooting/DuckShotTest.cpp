// Taps and double taps: what each duck is worth, the voices and their locks, the cannon's aim and
// its recoil, the boat that is never shot.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "DuckTestSupport.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/ParticleSystem.h"

using ducktest::DuckFixture;
using ducktest::kSkySpot;
using Pool = DuckShooting::Pool;

namespace {

constexpr const char* kTapOnDuck = "Duckgame_tap_on_duck.ogg";
constexpr const char* kCannon = "Duckgame_canon_burst.ogg";
const char* const kPraise[] = {"ahaa.ogg",
                               "good hit.ogg",
                               "yes.ogg",
                               "yes good hit.ogg",
                               "you did a great job.ogg",
                               "good number of hits.ogg"};
// One of several voices may answer, so the tests add up the whole set instead of expecting a
// certain file.
const char* const kEncouragement[] = {"ops.ogg", "oh there was bad aim.ogg", "oh there was bad.ogg"};

// One row of the hit table: which duck is tapped and how, then what it must yield. points and
// seconds are changes, parkY is the height in reference units where the duck waits after the hit,
// and a null voice means no voice is checked.
struct HitCase {
    const char* name;
    Pool pool;
    int index;
    bool signShown;
    bool doubleTap;
    int points;
    int seconds;
    float parkY;
    const char* sound;
    const char* voice;
    bool praise;
    float blastSize;  // 0: the blast stays where the cannon's shot put it
};

// White and black ducks need a double tap and give 2 points; yellow ones give 1 and colour ones 5
// for a single tap. A shown sign adds or takes 5 seconds and replaces the praise, but leaves the
// points as they are.
const HitCase kHits[] = {
    {"swimming colour", Pool::SwimColor, 2, false, false, 5, 0, 200, kTapOnDuck, nullptr, false, 1},
    {"swimming yellow", Pool::SwimYellow, 3, false, false, 1, 0, 350, kTapOnDuck, nullptr, true, 1},
    {"swimming yellow clock", Pool::SwimYellow, 1, true, false, 1, 5, 350, "Duckgame_tap_on_clock_duck.ogg",
     "Duckgame_you gain time.ogg", false, 0},
    {"swimming yellow bomb", Pool::SwimYellow, 0, true, false, 1, -5, 350, "Duckgame_tap_on_bomb_duck.ogg",
     "Duckgame_your time is decrease.ogg", false, 2},
    {"walking yellow", Pool::WalkYellow, 4, false, false, 1, 0, 350, kTapOnDuck, nullptr, true, 1},
    {"walking colour", Pool::WalkColor, 0, false, false, 5, 0, 200, kTapOnDuck, nullptr, true, 1},
    {"swimming white", Pool::SwimWhite, 1, false, true, 2, 0, 250, kTapOnDuck, nullptr, true, 1},
    {"swimming black", Pool::SwimBlack, 2, false, true, 2, 0, 300, kTapOnDuck, nullptr, true, 1},
    {"swimming black clock", Pool::SwimBlack, 3, true, true, 2, 5, 300, "Duckgame_tap_on_clock_duck.ogg",
     nullptr, false, 0},
    {"swimming black bomb", Pool::SwimBlack, 4, true, true, 2, -5, 300, "Duckgame_tap_on_bomb_duck.ogg",
     nullptr, false, 2},
    {"walking white", Pool::WalkWhite, 0, false, true, 2, 0, 200, kTapOnDuck, nullptr, true, 1},
    {"walking black", Pool::WalkBlack, 0, false, true, 2, 0, 200, kTapOnDuck, nullptr, true, 1},
};

}  // namespace

class DuckShotTest : public DuckFixture {
protected:
    // Sums the plays of all praise files, so a result of 1 means exactly one voice, whichever it
    // was.
    std::size_t praiseCount() {
        std::size_t count = 0;
        for (const char* voice : kPraise) count += effectCount(voice);
        return count;
    }
    std::size_t encouragementCount() {
        std::size_t count = 0;
        for (const char* voice : kEncouragement) count += effectCount(voice);
        return count;
    }
};

TEST_F(DuckShotTest, EachDuckIsWorthItsRow) {
    for (const HitCase& hit : kHits) {
        SCOPED_TRACE(hit.name);
        // A new game for each row clears the score, the sound counts and the locks, so one row's
        // praise cannot silence the next.
        start();
        if (hit.signShown) game()->sign(hit.pool, hit.index)->setVisible(true);
        TiqImage* duck = holdDuck(hit.pool, hit.index, kSkySpot);
        const int timeBefore = game()->timeLeft();
        // The blast of the cannon's shot is drawn at the first tap; a hit's own blast comes after.
        if (hit.doubleTap) {
            // Opens the double tap. Two frames later the window is still open, and the cannon is
            // still in the recoil of this shot.
            tap(kSkySpot);
            stage().frames(2);
        }
        // Moves the blast to a place no tap uses, so a later position shows whether something has
        // drawn it again.
        game()->blast()->setPosition(-1, -1);
        tap(kSkySpot);
        stage().advance(0.3f);

        EXPECT_EQ(game()->score(), hit.points);
        EXPECT_EQ(game()->timeLeft() - timeBefore, hit.seconds);
        // Without actions the duck is free for the generators again; the long wait given by
        // holdDuck must have been stopped by the hit.
        EXPECT_EQ(duck->numberOfRunningActions(), 0u);
        EXPECT_NEAR(reference(duck->position()).x, 1100, 0.01);
        EXPECT_NEAR(reference(duck->position()).y, hit.parkY, 0.01);
        EXPECT_EQ(effectCount(hit.sound), 1u);
        if (hit.voice) {
            EXPECT_EQ(effectCount(hit.voice), 1u);
        }
        EXPECT_EQ(praiseCount(), hit.praise ? 1u : 0u);
        if (hit.blastSize > 0) {
            EXPECT_NEAR(reference(game()->blast()->position()).x, kSkySpot.x, 0.01);
            // The size is scaled by the window's factors for each axis, so a bomb's 2 becomes 2 *
            // u() across and 2 * v() up.
            EXPECT_NEAR(game()->blast()->scaleX(), hit.blastSize * u(), 1e-4);
            EXPECT_NEAR(game()->blast()->scaleY(), hit.blastSize * v(), 1e-4);
        } else if (hit.doubleTap) {
            // The second tap came within the recoil, so only a hit could have drawn a blast.
            EXPECT_EQ(game()->blast()->position(), platform::Vec2(-1, -1));
        } else {
            // Here shot and hit are the same tap, so the position proves nothing; the size at
            // least rules out a bomb's doubled blast.
            EXPECT_NEAR(game()->blast()->scaleX(), u(), 1e-4) << "only the shot's blast, at its own size";
        }
    }
}

TEST_F(DuckShotTest, ASingleTapMissesWhiteAndBlackDucksAndADoubleTapOnWaterEncourages) {
    for (Pool pool : {Pool::SwimWhite, Pool::SwimBlack, Pool::WalkWhite, Pool::WalkBlack}) {
        start();
        holdDuck(pool, 0, kSkySpot);
        // The duck lies right under the finger, so a score of 0 comes from the single tap and not
        // from bad aim.
        singleTap(kSkySpot);
        EXPECT_EQ(game()->score(), 0) << pool;
        EXPECT_EQ(effectCount(kTapOnDuck), 0u) << pool;
        EXPECT_EQ(encouragementCount(), 0u) << pool;
    }
    start();
    doubleTap(kSkySpot);
    EXPECT_EQ(encouragementCount(), 1u);
    // With the 0.3 seconds and two frames inside doubleTap, the next one comes about 4.3 seconds
    // after the first voice, still under the lock.
    stage().advance(4.0f);
    doubleTap(kSkySpot);
    EXPECT_EQ(encouragementCount(), 1u) << "a second voice within 5 s";
    // Now about 5.7 seconds have passed since the first voice but only about 1.3 since the refused
    // one, so a refused voice must not renew the lock.
    stage().advance(1.0f);
    doubleTap(kSkySpot);
    EXPECT_EQ(encouragementCount(), 2u) << "the lock is lifted after 5 s";
}

TEST_F(DuckShotTest, PraiseIsLockedForFiveSecondsWhileTheTapSoundStillPlays) {
    start();
    holdDuck(Pool::SwimYellow, 2, kSkySpot);
    singleTap(kSkySpot);
    stage().advance(2.0f);
    holdDuck(Pool::SwimYellow, 2, kSkySpot);
    singleTap(kSkySpot);
    EXPECT_EQ(effectCount(kTapOnDuck), 2u);
    EXPECT_EQ(praiseCount(), 1u);
    // The third hit comes about 5.6 seconds after the first praise and 3.3 after the second hit,
    // which played the tap sound alone and left the lock's end where it was.
    stage().advance(3.0f);
    holdDuck(Pool::SwimYellow, 2, kSkySpot);
    singleTap(kSkySpot);
    EXPECT_EQ(praiseCount(), 2u);
}

// The angle is taken between points of the window, not reference units: on a 960 x 640 window the
// two differ wherever the finger is off the axes.
TEST_F(DuckShotTest, TheCannonTurnsTowardsTheTouchInPoints) {
    start();
    struct Aim {
        platform::Vec2 at;  // reference units
    };
    for (Aim aim : {Aim{{812, 240}}, Aim{{212, 240}}, Aim{{512, 600}}, Aim{{900, 100}}}) {
        // Lets the recoil and the double-tap window pass, so each aim is a separate shot.
        stage().advance(0.4f);
        tap(aim.at);
        const platform::Vec2 cannon = game()->cannon()->position();
        const platform::Vec2 finger = points(aim.at);
        const float expected = std::atan2(finger.y - cannon.y, finger.x - cannon.x) * 57.29578f;
        // atan2 counts from the right and anticlockwise, the sprite from straight up and
        // clockwise. A finger right above the cannon gives 90 and a rotation of 0; one level with
        // it on the right gives 0 and a rotation of 90.
        EXPECT_NEAR(game()->cannon()->rotation(), 90 - expected, 0.01) << aim.at.x << "," << aim.at.y;
    }
    EXPECT_NE(u(), v()) << "the window must not be square for this test to tell points from units";
}

TEST_F(DuckShotTest, ASecondTapWithinTheRecoilTurnsAndHitsButDoesNotFire) {
    start();
    // The first shot goes elsewhere, so the second tap has to turn the cannon and the change can
    // be seen.
    tap(ducktest::kOtherSkySpot);
    EXPECT_EQ(effectCount(kCannon), 1u);
    holdDuck(Pool::SwimColor, 0, kSkySpot);
    const float rotationBefore = game()->cannon()->rotation();
    tap(kSkySpot);
    EXPECT_EQ(effectCount(kCannon), 1u);
    EXPECT_NE(game()->cannon()->rotation(), rotationBefore);
    EXPECT_EQ(game()->score(), 5);
    stage().advance(0.4f);
    tap(kSkySpot);
    EXPECT_EQ(effectCount(kCannon), 2u) << "the cannon fires again once the recoil is over";
}

TEST_F(DuckShotTest, ATapOnTheBoatFiresNothingAndHitsNothingButTheMarkerMoves) {
    start();
    // Sends the boat at once instead of waiting for its timer; two seconds bring it into its
    // crossing.
    game()->MoveBoat(0);
    stage().advance(2.0f);
    const platform::Rect box = game()->boat()->boundingBox();
    const platform::Vec2 onBoat(box.midX(), box.midY());
    // A colour duck at the same point would give 5 points if the tap went through the boat.
    holdDuck(Pool::SwimColor, 0, reference(onBoat));
    const float rotationBefore = game()->cannon()->rotation();
    stage().tap(reference(onBoat).x, reference(onBoat).y);
    EXPECT_EQ(effectCount(kCannon), 0u);
    EXPECT_EQ(game()->score(), 0);
    EXPECT_EQ(game()->cannon()->rotation(), rotationBefore);
    // The boat sails on, so the marker is compared with the point that was touched, not with where
    // the boat is now.
    EXPECT_NEAR(game()->touchMarker().sprite()->position().x, onBoat.x, 1.0);
}
