// Picking a carrot from the basket and flicking it: which flicks throw, and where a throw lands.

#include "RabbitTestSupport.h"

namespace rabbittest {
namespace {

class RabbitFlick : public RabbitFixture {
protected:
    // True while any action runs on the carrot, not just a throw, so it speaks of a throw when the
    // carrot was resting at its place before the flick, as it is after pickCarrot.
    bool isFlying() const { return game()->carrot()->numberOfRunningActions() > 0; }
};

TEST_F(RabbitFlick, TappingTheBasketBringsTheCarrotExactlyToItsPlace) {
    start();
    // The wait after this tap is longer than the 0.35 s pickCarrot allows, so a carrot picked by
    // mistake would already have arrived when its position is compared.
    tap({700, 150});
    stage().advance(0.4f);
    EXPECT_NE(game()->carrot()->position(), game()->carrotHome()) << "a tap beside the basket picked a carrot";
    EXPECT_EQ(effectCount("Main_other button.ogg"), 0u);

    pickCarrot();
    EXPECT_EQ(game()->carrot()->position(), game()->carrotHome());
    EXPECT_EQ(game()->carrot()->zOrder(), game()->basketFront()->zOrder() + 1) << "the carrot goes in front of the basket";
    EXPECT_EQ(effectCount("Main_other button.ogg"), 1u);

    // Effect counts add up over the test, so a count still at 1 means this second tap played
    // nothing.
    tap(kBasket);
    EXPECT_EQ(effectCount("Main_other button.ogg"), 1u) << "a carrot already out was picked again";
}

TEST_F(RabbitFlick, AQuickUpwardFlickThrowsWithItsSound) {
    start();
    pickCarrot();
    // The default four moves make a flick of 5 ticks, 0.05 s. The flight is checked right after
    // the touch-up, before another frame runs.
    throwTo({512, 620});
    EXPECT_TRUE(isFlying());
    EXPECT_EQ(effectCount("carrot throw.ogg"), 1u);
}

// One flick from `from` to `to` in reference units. `moves` sets its length, since each move takes
// a frame and so adds a tick.
struct FlickCase {
    const char* name;
    platform::Vec2 from, to;
    int moves;
    bool throws;
};

class FlickRules : public RabbitFlick, public testing::WithParamInterface<FlickCase> {};

// The flick's length is counted in ticks of 0.01 s (one a frame); fewer than 30 throw.
TEST_P(FlickRules, ThrowOnlyWhenQuickUpwardAndInsideTheAimArea) {
    // flickTime shows that the case really has the length it is named for: 28 moves give 29 ticks,
    // 0.29 s, and throw, while 29 moves give 0.30 s and do not.
    const FlickCase& c = GetParam();
    start();
    pickCarrot();
    flick(c.from, c.to, c.moves);
    EXPECT_FLOAT_EQ(game()->flickTime(), static_cast<float>(1 + c.moves) * 0.01f);
    EXPECT_EQ(isFlying(), c.throws);
    EXPECT_EQ(effectCount("carrot throw.ogg"), c.throws ? 1u : 0u);
    // A case that throws ends here, because its carrot is in the air and no longer at its place.
    if (c.throws) return;
    // Nothing thrown: the carrot waits at its place and the next good flick throws it.
    EXPECT_EQ(game()->carrot()->position(), game()->carrotHome());
    throwTo({512, 620});
    EXPECT_TRUE(isFlying());
}

// The two cases of 28 and 29 moves stand on either side of the limit. The last three take 5 ticks
// each, so their direction or place decides, not their time.
INSTANTIATE_TEST_SUITE_P(
    Flicks, FlickRules,
    testing::Values(FlickCase{"Quick", kFlickStart, {512, 620}, 4, true},
                    FlickCase{"TwentyNineTicks", kFlickStart, {512, 620}, 28, true},
                    FlickCase{"ThirtyTicks", kFlickStart, {512, 620}, 29, false},
                    FlickCase{"FortyTicks", kFlickStart, {512, 620}, 39, false},
                    FlickCase{"Downward", {512, 400}, {512, 240}, 4, false},
                    FlickCase{"Sideways", {450, 300}, {570, 300}, 4, false},
                    FlickCase{"UpwardOutsideTheAimArea", {950, 250}, {950, 600}, 4, false}),
    [](const testing::TestParamInfo<FlickCase>& info) { return std::string(info.param.name); });

// The flick follows the tap without pickCarrot's wait. Its three moves last 4 ticks, far less than
// the carrot's way to its place.
TEST_F(RabbitFlick, AFlickWhileTheCarrotIsOnItsWayThrowsNothing) {
    start();
    tap(kBasket);
    throwTo({512, 620}, 3);
    EXPECT_EQ(effectCount("carrot throw.ogg"), 0u);
    stage().advance(0.35f);
    EXPECT_EQ(game()->carrot()->position(), game()->carrotHome()) << "the carrot still arrives";
    // The total of 1 after this throw shows both that the early flick made no sound and that it
    // does not block the next one.
    throwTo({512, 620});
    EXPECT_EQ(effectCount("carrot throw.ogg"), 1u);
}

TEST_F(RabbitFlick, AFlickWithoutACarrotThrowsNothing) {
    start();
    throwTo({512, 620});
    EXPECT_EQ(effectCount("carrot throw.ogg"), 0u);
}

// A throw's target height and the height where it should land: the larger of `upY` and the level's
// lowest throw height. At level 1, 330 is raised to 550 while 640 stays.
struct LandingCase {
    const char* name;
    int level;
    float upY;             // reference units
    float expectedY;       // reference units
};

class ThrowHeight : public RabbitFlick, public testing::WithParamInterface<LandingCase> {};

TEST_P(ThrowHeight, ALowThrowStillFliesUpToTheLevelsLowestHeight) {
    const LandingCase& c = GetParam();
    start({.level = c.level});
    pickCarrot();
    // Even the target at 330 lies above the flick's start at 235, so the flick still counts as
    // upward and it is the landing height that gets raised.
    const platform::Vec2 up{600, c.upY};
    throwTo(up);
    // The position must be read at this point, after the 0.3 s flight but before the carrot is
    // reset to the basket.
    waitForLanding();
    const platform::Vec2 landed = game()->carrot()->position();
    EXPECT_NEAR(landed.x, up.x * u(), 0.01f);
    EXPECT_NEAR(landed.y, c.expectedY * v(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Heights, ThrowHeight,
                         testing::Values(LandingCase{"BelowLevelOne", 1, 330, 550},
                                         LandingCase{"AboveLevelOne", 1, 640, 640},
                                         LandingCase{"BelowLevelSix", 6, 330, 540},
                                         LandingCase{"BelowLevelEleven", 11, 330, 510}),
                         [](const testing::TestParamInfo<LandingCase>& info) { return std::string(info.param.name); });

// `windParticle` is the first of the side's two particle systems: 0 and 1 belong to the left wind,
// 2 and 3 to the right.
struct WindCase {
    const char* name;
    int level;
    float shift;  // reference units, to the right
    int windParticle;
};

class WindThrow : public RabbitFlick, public testing::WithParamInterface<WindCase> {};

// Levels 5 and 6 blow from 40 s to 50 s: a left wind pushes throws right, a right wind left.
TEST_P(WindThrow, WindShiftsTheLandingByAHundredUnits) {
    const WindCase& c = GetParam();
    start({.level = c.level});
    // At 44 s the wind has blown for 4 s and has about 6 s left, enough to pick and throw before
    // it stops.
    stage().advance(44);
    EXPECT_TRUE(game()->windParticle(c.windParticle)->isActive());
    EXPECT_TRUE(game()->windParticle(c.windParticle + 1)->isActive());
    // 2 - windParticle gives the first system of the opposite side: 0 becomes 2 and 2 becomes 0.
    EXPECT_FALSE(game()->windParticle(2 - c.windParticle)->isActive()) << "the other side blows too";
    pickCarrot();
    const platform::Vec2 up{500, 640};
    throwTo(up);
    waitForLanding();
    // Aimed at 500, the throw lands at 600 in the left wind and at 400 in the right wind.
    EXPECT_NEAR(game()->carrot()->position().x, (up.x + c.shift) * u(), 0.01f);

    // Adds up to more than 50.5 s since the start, past the window's end, and gives the thrown
    // carrot time to return so that it can be picked again.
    stage().advance(6.5f);
    EXPECT_EQ(game()->windLeftOffset() + game()->windRightOffset(), 0) << "the wind did not stop at 50 s";
    EXPECT_FALSE(game()->windParticle(c.windParticle)->isActive());
    pickCarrot();
    // The same aim as before, now landing at 500 itself, so the earlier shift came from the wind.
    throwTo(up);
    waitForLanding();
    EXPECT_NEAR(game()->carrot()->position().x, up.x * u(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Winds, WindThrow,
                         testing::Values(WindCase{"LeftWindPushesRight", 5, 100, 0},
                                         WindCase{"RightWindPushesLeft", 6, -100, 2}),
                         [](const testing::TestParamInfo<WindCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rabbittest
