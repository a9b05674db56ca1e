// Taps on the objects: what each kind does, bubbles, objects on their way down, the touch ripple and
// the level-up banner.

#include "TeddyTestSupport.h"
#include "platform/assets/Texture.h"
#include "toolkit/TiqImage.h"

namespace teddytest {
namespace {

using Hits = TeddyFixture;

// One row of the tap table: what must come up, when it is tapped, and what the tap must change in
// score, clock, sound and pictures.
struct KindCase {
    const char* name;
    int type;
    int scoreFrom;   // where the type comes up
    int secondsAt;   // 0: as the clock stands when the object is up
    int scoreGain;
    // Added to the seconds read just before the tap, so a clock row holds 5 and a bomb row -5.
    int secondsGain;  // against the seconds when tapped
    const char* sound;
    const char* clockPicture;  // shown by the clock pop, or none
};

class Kinds : public TeddyFixture, public testing::WithParamInterface<KindCase> {};

// Waits for the object the row asks for, notes score, seconds and sound count, taps once and
// compares the differences. Working with differences lets the rows start from different scores and
// moments of the match.
TEST_P(Kinds, ATapDoesWhatTheObjectSays) {
    const KindCase& c = GetParam();
    start({.seed = 17});
    scoreUpTo(c.scoreFrom);
    int index = -1;
    if (c.secondsAt > 0) {
        // The object has to stand at its top during exactly that second of the countdown. No clock
        // is tapped here, so the 70 s limit outlasts the whole 60 s match, and a seed without such
        // a moment fails at the assertion below. Covers are not checked, because the rows that use
        // this branch are bombs, which come without bubbles.
        index = waitForChimney(
            [&](int i) { return game()->secondsLeft() == c.secondsAt && isUp(i) && typeAt(i) == c.type; }, 70);
    } else {
        // The object must be uncovered: a bubble would take the single tap and nothing in the row
        // would happen.
        index = waitForObject(c.type, false, false, 40);
    }
    ASSERT_GE(index, 0) << "no such object came up";
    const int score = game()->score();
    const int seconds = game()->secondsLeft();
    const std::size_t sounds = effectCount(c.sound);
    // Taken before the tap, since the pop and the bursts are expected exactly where the object was
    // hit.
    const platform::Vec2 at = game()->chimney(index).object->position();
    tapObject(index);
    EXPECT_EQ(game()->score(), score + c.scoreGain);
    EXPECT_EQ(effectCount(c.sound), sounds + 1);
    // The tap clears the out flag and hides the object but does not remove it. The node still
    // flies home, which is why it can be read on the next line.
    EXPECT_FALSE(game()->chimney(index).out);
    EXPECT_FALSE(game()->chimney(index).object->isVisible());
    // True when the loss uses up all that is left. With 5 s left, -5 <= -5 ends the match; with 6
    // s left, -5 <= -6 is false and the clock goes on at 1.
    if (c.secondsGain <= -seconds) {
        EXPECT_TRUE(game()->isTimeUp()) << "a bomb with no more than 5 s left ends the match";
        EXPECT_EQ(game()->secondsLeft(), 0);
        EXPECT_EQ(game()->secondsLabel().string(), "0");
    } else {
        EXPECT_FALSE(game()->isTimeUp());
        EXPECT_EQ(game()->secondsLeft(), seconds + c.secondsGain);
        EXPECT_EQ(game()->secondsLabel().string(), std::to_string(seconds + c.secondsGain));
        EXPECT_EQ(game()->secondsLabel().shadow()->string(), game()->secondsLabel().string());
    }
    // The text is held against a number only where the tap scored. A fresh match shows "00", which
    // std::to_string(0) would not give.
    EXPECT_EQ(game()->scoreLabel().string(), c.scoreGain ? std::to_string(score + c.scoreGain)
                                                         : game()->scoreLabel().string());
    const Teddy_AttackChimney& chimney = game()->chimney(index);
    if (c.clockPicture) {
        EXPECT_EQ(chimney.clockPop()->texture()->name(), c.clockPicture);
        EXPECT_EQ(chimney.clockPop()->position(), at);
        EXPECT_GT(chimney.clockPop()->numberOfRunningActions(), 0u);
    }
    const bool scores = c.type <= 2, bomb = c.type == 4;
    // Both comparisons work in two directions: the burst must be at the object for its own kind
    // and must not be there for the others. A clock, type 3, moves neither of them.
    EXPECT_EQ(chimney.tapBurst()->position() == at, scores);
    EXPECT_EQ(chimney.bombBlast()->position() == at, bomb);
    EXPECT_EQ(effectCount("don't shoot on the bomb.ogg"), bomb ? 1u : 0u);
    // Once played, the bursts leave the chimney.
    stage().advance(1.4f);
    // The bursts are reused nodes parked outside the picture, so being finished shows in their
    // position and not in their absence from the scene.
    const platform::Vec2 away = points({Teddy_AttackChimney::kOffScreen, Teddy_AttackChimney::kOffScreen});
    EXPECT_EQ(chimney.tapBurst()->position(), away);
    EXPECT_EQ(chimney.bombBlast()->position(), away);
}

// The scores from which rows start decide what can come up: 61 for two-point objects, 271 for
// bombs. The last two rows sit on either side of the limit, where 6 s leaves 1 and 5 s leaves 0.
INSTANTIATE_TEST_SUITE_P(
    Objects, Kinds,
    testing::Values(KindCase{"OnePoint", 1, 0, 0, 1, 0, "Hammer_Beat.ogg", nullptr},
                    KindCase{"TwoPoints", 2, 61, 0, 2, 0, "Hammer_Beat.ogg", nullptr},
                    KindCase{"Clock", 3, 0, 0, 0, 5, "Hit.ogg", "Time_Plus.png"},
                    KindCase{"Bomb", 4, 271, 40, 0, -5, "Hit.ogg", "Time_Minus.png"},
                    KindCase{"BombAtSixSeconds", 4, 271, 6, 0, -5, "Hit.ogg", "Time_Minus.png"},
                    KindCase{"BombAtFiveSecondsEndsTheMatch", 4, 271, 5, 0, -5, "Hit.ogg", "Time_Minus.png"}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// Follows one covered object through two taps. The first may change nothing but the bubble; the
// second must act as on an uncovered object.
TEST_F(Hits, ABubbleTakesTheFirstTapAndTheObjectTheSecond) {
    start({.seed = 19});
    scoreUpTo(151);
    const int index = waitForObject(0, true, false);
    ASSERT_GE(index, 0);
    const int type = typeAt(index);
    const Teddy_AttackChimney& chimney = game()->chimney(index);
    const platform::Node* bubble = chimney.bubble;
    // Copied now, because the chimney's bubble pointer is null after the first tap.
    const platform::Vec2 at = bubble->position();
    const std::size_t children = game()->childrenCount();
    tapObject(index);
    EXPECT_EQ(game()->score(), 151) << "the bubble's tap scores nothing";
    EXPECT_FALSE(chimney.covered);
    EXPECT_TRUE(chimney.out);
    EXPECT_EQ(chimney.bubble, nullptr);
    // Exactly one node fewer also means that showing the burst adds no child of its own.
    EXPECT_EQ(game()->childrenCount(), children - 1) << "the burst bubble left the scene";
    EXPECT_EQ(chimney.bubbleBurst()->position(), at);
    EXPECT_GT(chimney.bubbleBurst()->numberOfRunningActions(), 0u);
    tapObject(index);
    EXPECT_FALSE(chimney.out);
    // For these kinds the type equals the points, so type 2 takes the score from 151 to 153.
    if (type <= 2) {
        EXPECT_EQ(game()->score(), 151 + type);
    }
    // A count of 1 after both taps also shows that bursting the bubble did not play this sound.
    if (type == 3) {
        EXPECT_EQ(effectCount("Hit.ogg"), 1u);
    }
}

// An object on its way back down can still be hit; a hit one flies on hidden and lands as any other.
TEST_F(Hits, AnObjectOnItsWayDownCountsAndAHitOneStillLands) {
    start({.seed = 21});
    const int index = waitForObject(Teddy_AttackLevel::kOnePoint);
    ASSERT_GE(index, 0);
    const platform::Node* object = game()->chimney(index).object;
    const float top = object->position().y;
    // Stepping with frames() matters: it records the object as flying, which waitForObject does
    // not do, and a landing is counted only for an object seen flying before.
    for (int frame = 0; frame < 3 * 60 && object->position().y >= top; ++frame) frames(1);
    ASSERT_LT(object->position().y, top) << "the object did not start down";
    tapObject(index);
    EXPECT_EQ(game()->score(), 1);
    // The out flag falls with the hit, while working stays set until the landing, so the chimney
    // cannot be given a new object in between.
    EXPECT_TRUE(game()->chimney(index).working) << "its flight is not over";
    const int landed = landings();
    frames(10);
    EXPECT_EQ(landings(), landed + 1);
    EXPECT_EQ(game()->chimney(index).object, nullptr);
    EXPECT_EQ(game()->activeCount(), 2) << "a chimney took over";
}

TEST_F(Hits, ATapElsewhereScoresNothingAndShowsTheRipple) {
    start();
    // Something hittable has to be up, or the missing score would prove nothing.
    const int index = waitForObject();
    ASSERT_GE(index, 0);
    tap(kEmptySky);
    EXPECT_EQ(game()->score(), 0);
    EXPECT_TRUE(game()->chimney(index).out);
    // Converted back to reference units, in which the tap was given; the conversion may round,
    // hence the tolerance.
    const platform::Vec2 ripple = reference(game()->ripple().sprite()->position());
    EXPECT_NEAR(ripple.x, kEmptySky.x, 0.01f);
    EXPECT_NEAR(ripple.y, kEmptySky.y, 0.01f);
    EXPECT_GT(game()->ripple().sprite()->numberOfRunningActions(), 0u);
}

// Each level from the second on shows the banner once, also when the score jumps a level, and the
// level display follows.
TEST_F(Hits, EachNewLevelShowsTheBannerOnce) {
    start({.seed = 4});
    int banners = 0;
    bool shown = false;
    // Counts the moments at which the banner becomes fully opaque, not the frames in which it is.
    // The shown flag outlives each call, so a banner that spans two calls counts once.
    auto watch = [&](int count) {
        for (int k = 0; k < count; ++k) {
            frames(1);
            const bool now = bannerText()->opacity() == 255;
            if (now && !shown) ++banners;
            shown = now;
        }
    };
    scoreUpTo(30);
    // The level follows the score at a landing, so raising the score alone would leave both level
    // and banner as they were.
    letOneLand();
    watch(120);
    EXPECT_EQ(banners, 0) << "30 points are still level 1";
    scoreUpTo(31);
    letOneLand();
    watch(180);
    EXPECT_EQ(banners, 1);
    EXPECT_EQ(game()->level(), 2);
    EXPECT_EQ(game()->levelLabel().string(), "Level: 2");
    EXPECT_EQ(game()->levelLabel().shadow()->string(), "Level: 2");
    EXPECT_EQ(bannerText()->string(), "Level Up");
    // The flight ends at the level display, small and faded.
    EXPECT_EQ(bannerText()->position(), game()->levelLabel().text()->position());
    EXPECT_EQ(bannerText()->opacity(), 0);
    // From 31, 32 two-point hits give exactly 95. That is past both 61 and 91, where levels 3 and
    // 4 begin, with no landing in between to stop at level 3.
    scoreUpTo(95);
    letOneLand();
    watch(180);
    EXPECT_EQ(banners, 2) << "from level 2 to 4 the banner shows once";
    EXPECT_EQ(game()->level(), 4);
    EXPECT_FALSE(game()->levelReached(3));
    EXPECT_EQ(game()->levelLabel().string(), "Level: 4");
    // Further landings at an unchanged level must not bring the banner back.
    for (int k = 0; k < 5; ++k) letOneLand();
    watch(60);
    EXPECT_EQ(banners, 2);
}

}  // namespace
}  // namespace teddytest
