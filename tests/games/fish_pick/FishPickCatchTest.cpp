// Judging at the ring: a creature swimming into it from the side it heads for is caught, one the
// ring came down on from behind is missed, and one touching only the far hit area is not judged.
// Crabs and snakes cost time, starfish give it.

#include <algorithm>

#include "FishPickTestSupport.h"

namespace fishtest {
namespace {

constexpr const char* kPraise[] = {"good job.ogg", "good work.ogg",      "perfect.ogg",
                                   "wow.ogg",      "you doing nice.ogg", "o ho.ogg"};
constexpr const char* kEncouragement[] = {"keep going be faster.ogg", "keep the good work up.ogg",
                                          "watch be careful.ogg"};

class FishCatch : public FishFixture {
protected:
    template <std::size_t N>
    std::size_t countOf(const char* const (&voices)[N]) {
        std::size_t count = 0;
        for (const char* voice : voices) count += effectCount(voice);
        return count;
    }
};

struct JudgingCase {
    const char* name;
    int kind;
    bool right;
    float headX;  // where the head starts, the ring down
    enum { Caught, Missed, NotJudged } verdict;
};

class Judging : public FishCatch, public testing::WithParamInterface<JudgingCase> {};

TEST_P(Judging, FromTheHeadingSideOrFromBehind) {
    const JudgingCase& c = GetParam();
    start();
    quietPond();
    ASSERT_NO_FATAL_FAILURE(lowerRing());
    TiqImage* creature = send(c.kind, c.headX, c.right, kDeepSwimY, 60);
    ASSERT_NE(creature, nullptr);
    const int tag = creature->tag();
    stage().advance(2.5f);
    const int group = FishCreatureKind::forDraw(c.kind).group;
    switch (c.verdict) {
        case JudgingCase::Caught:
            EXPECT_EQ(game()->passedFlag(tag), 1);
            EXPECT_EQ(countOf(kPraise), 1u);
            EXPECT_EQ(countOf(kEncouragement), 0u);
            waitForTheRainbow();
            EXPECT_FLOAT_EQ(game()->rainbow().percentage(group), 100) << "level 1: one catch fills the band";
            break;
        case JudgingCase::Missed:
            EXPECT_EQ(game()->passedFlag(tag), 1);
            EXPECT_EQ(countOf(kEncouragement), 1u);
            EXPECT_EQ(countOf(kPraise), 0u);
            EXPECT_EQ(creature->zOrder(), FishPick::kCreatureZ);
            stage().advance(1.0f);
            EXPECT_FLOAT_EQ(game()->rainbow().percentage(group), 0);
            break;
        case JudgingCase::NotJudged:
            EXPECT_EQ(game()->passedFlag(tag), 0);
            EXPECT_EQ(countOf(kEncouragement) + countOf(kPraise), 0u);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ring, Judging,
    testing::Values(
        // A right swimmer meets the left hit area first, a left swimmer the right one.
        JudgingCase{"RightSwimmerFromTheLeft", 6, true, kLeftArea - 30, JudgingCase::Caught},
        JudgingCase{"LeftSwimmerFromTheRight", 0, false, kRightArea + 30, JudgingCase::Caught},
        // The head already past the area's centre when they meet: the ring came down behind it.
        JudgingCase{"RightSwimmerHeadPastTheLeftArea", 6, true, kLeftArea + 10, JudgingCase::Missed},
        JudgingCase{"LeftSwimmerHeadPastTheRightArea", 0, false, kRightArea - 10, JudgingCase::Missed},
        // Touching only the area on the far side of the ring.
        JudgingCase{"RightSwimmerOnTheRightAreaOnly", 6, true, kLeftArea + 150, JudgingCase::NotJudged},
        JudgingCase{"LeftSwimmerOnTheLeftAreaOnly", 0, false, kRightArea - 150, JudgingCase::NotJudged}),
    [](const testing::TestParamInfo<JudgingCase>& info) { return std::string(info.param.name); });

TEST_F(FishCatch, ACreatureIsJudgedOnceAndOnlyWithTheRingDown) {
    start();
    quietPond();
    // The ring up: a fish passing under it is not judged.
    TiqImage* under = sendIntoRing(0);
    stage().advance(1);
    EXPECT_EQ(game()->passedFlag(under->tag()), 0);
    ASSERT_NO_FATAL_FAILURE(lowerRing());
    // Missed, it swims on through both areas and is never judged again.
    TiqImage* missed = send(6, kLeftArea + 10, true, kDeepSwimY, 60);
    stage().advance(3);
    EXPECT_EQ(game()->passedFlag(missed->tag()), 1);
    EXPECT_EQ(effectCount("keep going be faster.ogg") + effectCount("keep the good work up.ogg") +
                  effectCount("watch be careful.ogg"),
              1u);
}

TEST_F(FishCatch, ACaughtFishFliesToTheRainbowAndItsJumpFishSwingsOverTheArc) {
    start();
    quietPond();
    ASSERT_NO_FATAL_FAILURE(lowerRing());
    ASSERT_TRUE(catchFishOf(3));
    TiqImage* fish = game()->newestCreature();
    EXPECT_EQ(fish->numberOfRunningActions(), 1u) << "its swim stopped for the flight";
    stage().advance(0.85f);
    EXPECT_FALSE(fish->isVisible());
    EXPECT_EQ(fish->position(), points({-500, 0})) << "parked after the flight";
    for (int group = 1; group <= 5; ++group) EXPECT_EQ(game()->jumpFish(group)->isVisible(), group == 3);
    EXPECT_TRUE(game()->jumpArc()->isVisible());
    float turned = 0;
    for (int frame = 0; frame < 70; ++frame) {
        stage().frame();
        if (game()->jumpArc()->isVisible()) turned = std::max(turned, game()->jumpArc()->rotation());
    }
    EXPECT_NEAR(turned, 180, 12) << "the arc turns over the pond";
    EXPECT_FALSE(game()->jumpArc()->isVisible());
    EXPECT_FLOAT_EQ(game()->jumpArc()->rotation(), 0);
    // The next removal pass takes the parked fish off the layer.
    const int tag = fish->tag();
    stage().advance(3);
    EXPECT_EQ(game()->childByTag(tag), nullptr);
}

struct TimeCase {
    const char* name;
    int kind;
    bool right;
    int change;
    const char* sound;  // heard for a catch from the left only
};

class TimeCreatures : public FishCatch, public testing::WithParamInterface<TimeCase> {};

TEST_P(TimeCreatures, CrabsAndSnakesCostFiveSecondsStarfishGiveTen) {
    const TimeCase& c = GetParam();
    start();
    quietPond();
    ASSERT_NO_FATAL_FAILURE(lowerRing());  // 2.5 s after creation: the next tick comes at 3 s
    const int before = game()->timeLeft();
    TiqImage* creature = sendIntoRing(c.kind, c.right);
    stage().advance(0.3f);
    ASSERT_EQ(game()->passedFlag(creature->tag()), 1);
    EXPECT_EQ(game()->timeLeft(), before + c.change);
    EXPECT_EQ(game()->clockLabel()->string(), std::to_string(before + c.change));
    for (const char* sound : {"fish_time decrease.ogg", "time increase.ogg"})
        EXPECT_EQ(effectCount(sound), c.sound && std::string(c.sound) == sound ? 1u : 0u) << sound;
    EXPECT_EQ(countOf(kPraise) + countOf(kEncouragement), 0u);
    for (int band = 1; band <= 5; ++band) EXPECT_FLOAT_EQ(game()->rainbow().percentage(band), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, TimeCreatures,
    testing::Values(
        TimeCase{"CrabFromTheRightIsSilent", FishCreatureKind::kCrab, false, -5, nullptr},
        TimeCase{"SnakeFromTheLeft", FishCreatureKind::kSnake, true, -5, "fish_time decrease.ogg"},
        TimeCase{"StarfishFromTheLeft", FishCreatureKind::kStarfish, true, 10, "time increase.ogg"},
        TimeCase{"StarfishFromTheRightIsSilent", FishCreatureKind::kStarfish, false, 10, nullptr}),
    [](const testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

TEST_F(FishCatch, ACrabTakenThroughTheRingIsFlungOnAndSwimsOnFromThere) {
    start();
    quietPond();
    ASSERT_NO_FATAL_FAILURE(lowerRing());
    TiqImage* crab = sendIntoRing(FishCreatureKind::kCrab, false);
    for (int frame = 0; frame < 60 && game()->passedFlag(crab->tag()) == 0; ++frame) stage().frame();
    const float caughtAt = crab->positionX() / u();
    stage().advance(0.25f);
    const float flung = crab->positionX() / u();
    EXPECT_LT(flung, caughtAt - 490);
    stage().advance(0.5f);
    EXPECT_LT(crab->positionX() / u(), flung) << "it swims on to the left, not back to its old line";
    EXPECT_NE(crab->actionByTag(FishPick::kLeftSwim), nullptr);
    EXPECT_EQ(crab->zOrder(), FishPick::kCaughtZ);
}

TEST_F(FishCatch, ACaughtStarfishFliesToTheClockWhoseStarsStartAgain) {
    start();
    quietPond();
    ASSERT_NO_FATAL_FAILURE(lowerRing());
    ASSERT_FALSE(game()->clockStars()->isActive());
    TiqImage* star = sendIntoRing(FishCreatureKind::kStarfish, true);
    stage().advance(0.7f);
    EXPECT_FALSE(star->isVisible());
    EXPECT_TRUE(game()->clockStars()->isActive());
    EXPECT_EQ(star->position(), points({-500, 0}));
}

TEST_F(FishCatch, TheTimeNeverGoesBelowNaught) {
    start();
    quietPond();
    ASSERT_NO_FATAL_FAILURE(runClockTo(97));  // 3 s left, the label showing 4
    ASSERT_NO_FATAL_FAILURE(lowerRing());     // two more ticks: 1 s left
    ASSERT_EQ(game()->timeLeft(), 1);
    TiqImage* snake = sendIntoRing(FishCreatureKind::kSnake, true);
    stage().advance(0.3f);
    ASSERT_EQ(game()->passedFlag(snake->tag()), 1);
    EXPECT_EQ(game()->timeLeft(), 0);
    EXPECT_EQ(game()->clockLabel()->string(), "0");
    EXPECT_FALSE(game()->isGameOver()) << "the tick that shows 0 ends the level";
    stage().advance(1);
    EXPECT_TRUE(game()->isGameOver());
}

}  // namespace
}  // namespace fishtest
