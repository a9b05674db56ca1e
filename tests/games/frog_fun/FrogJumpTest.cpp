// Jumps onto a stand and into the water, taps that are ignored, coins and time bonuses, new batches
// of stands and their removal.

#include <algorithm>
#include <vector>

#include "FrogTestSupport.h"

namespace frogtest {
namespace {

// Taps the frog through jumps and falls and checks the stands, the pickups and the clock that
// follow from them. The frog keeps its place on the screen while the world moves, so standAhead()
// and nodeAhead() look for things at a distance from it, with 0 meaning under it. A landing turns
// taps back on, adds a batch of stands and takes what lies on the stand. A fall adds no stands,
// keeps taps off for 2.5 s and brings the world back. Many tests first check the layout their seed
// gave, because the outcome of a jump depends on it.
class FrogJump : public FrogFixture {};

struct JumpCase {
    const char* name;
    bool longJump;
    bool lands;
    const char* sound;
};

class Jumps : public FrogJump, public testing::WithParamInterface<JumpCase> {};

// At creation the starting stand lies under the frog and the first batch starts 400 units ahead.
TEST_P(Jumps, FromTheStartingStand) {
    const JumpCase& c = GetParam();
    start();
    // The layout decides both cases: with a stand at 0 and at the long distance but none at the
    // short one, the long jump lands and the short one falls.
    ASSERT_TRUE(standAhead(0));
    ASSERT_FALSE(standAhead(FrogFun::kShortJump));
    ASSERT_TRUE(standAhead(FrogFun::kLongJump));
    const int standsBefore = game()->standsMade();
    c.longJump ? jumpLong() : jumpShort();
    EXPECT_EQ(effectCount(c.sound), 1u);
    // One more frame lets the result of the jump take effect before it is read.
    stage().frame();
    EXPECT_EQ(game()->isTapEnabled(), c.lands);
    EXPECT_EQ(effectCount("frog jump in water.ogg"), c.lands ? 0u : 1u);
    // Two nodes show the frog: the body at rest and another during the jump. After a fall both are
    // hidden.
    EXPECT_EQ(game()->frogBody()->isVisible(), c.lands);
    EXPECT_FALSE(game()->jumpingFrog()->isVisible());
    if (c.lands) {
        EXPECT_TRUE(standAhead(0));
        EXPECT_GT(game()->standsMade(), standsBefore) << "a landing adds a batch";
        return;
    }
    EXPECT_EQ(game()->standsMade(), standsBefore) << "a fall adds no stands";
    EXPECT_FALSE(standAhead(0));
    stage().advance(0.5f);
    std::size_t fallVoices = 0;
    for (const char* voice : {"better luck next time.ogg", "come on you can do better.ogg", "oh.ogg",
                              "ops you fall in the water.ogg", "you falled down under water.ogg"})
        fallVoices += effectCount(voice);
    // The voice is one of five, so the sum is checked, not a single name.
    EXPECT_EQ(fallVoices, 1u) << "one fall voice 0.5 s after the fall";
    // This makes about 2.3 s since the fall: the stand and the frog are back, but taps are not.
    // The next 0.3 s crosses the 2.5 s mark.
    stage().advance(1.8f);
    EXPECT_TRUE(standAhead(0)) << "the world moved back by a short jump";
    EXPECT_TRUE(game()->frogBody()->isVisible());
    EXPECT_FALSE(game()->isTapEnabled());
    stage().advance(0.3f);
    EXPECT_TRUE(game()->isTapEnabled()) << "taps again 2.5 s after the fall";
    EXPECT_EQ(game()->frogBody()->position(), points({512, 288}));
}

INSTANTIATE_TEST_SUITE_P(Start, Jumps,
                         testing::Values(JumpCase{"LongLands", true, true, "frog_frog jump on tap.ogg"},
                                         JumpCase{"ShortFalls", false, false, "frog jump on tap.ogg"}),
                         [](const testing::TestParamInfo<JumpCase>& info) { return std::string(info.param.name); });

TEST_F(FrogJump, TapsOnTheMiddleLineDuringAJumpOrAFallDoNothing) {
    start();
    tap(kMiddleTap);
    stage().advance(0.5f);
    // The first tap that jumps also starts the clock, so a tap on the middle line must leave it
    // pending.
    EXPECT_TRUE(game()->isFirstTapPending()) << "the middle line starts no jump";
    EXPECT_EQ(effectCount("frog jump on tap.ogg") + effectCount("frog_frog jump on tap.ogg"), 0u);

    tap(kLongTap);
    stage().frames(3);
    tap(kLongTap);
    tap(kShortTap);
    EXPECT_EQ(effectCount("frog_frog jump on tap.ogg"), 1u) << "a tap during the jump";
    stage().advance(FrogFun::kLongSeconds);
    ASSERT_TRUE(game()->isTapEnabled());

    ASSERT_TRUE(fallSomewhere());
    // Taken after the fall has begun, so the jump that led to it is already counted and any
    // increase comes from the taps below.
    const std::size_t jumps = effectCount("frog jump on tap.ogg") + effectCount("frog_frog jump on tap.ogg");
    for (int i = 0; i < 7; ++i) {  // up to 2.1 s into the 2.5 s of the fall
        tap(kLongTap);
        stage().advance(0.3f);
    }
    EXPECT_EQ(effectCount("frog jump on tap.ogg") + effectCount("frog_frog jump on tap.ogg"), jumps)
        << "taps during the fall";
}

TEST_F(FrogJump, ANewBatchStartsFourHundredAfterTheLastStandAndGoesOnInShortSteps) {
    start();
    for (int hopCount = 0; hopCount < 6; ++hopCount) {
        // Stands are tagged in the order they are made, so the tag before the next free one
        // belongs to the last stand, and the batch takes the tags that follow.
        const int firstNew = game()->row().nextTag(FrogRow::kStands);
        const platform::Node* last = game()->childByTag(firstNew - 1);
        ASSERT_NE(last, nullptr);
        ASSERT_TRUE(hop()) << "hop " << hopCount;
        const int added = game()->row().nextTag(FrogRow::kStands) - firstNew;
        EXPECT_GE(added, 1);
        EXPECT_LE(added, 5);
        // Read after the hop, not before: the jump moved the whole world, and old and new stands
        // can be compared only in the same state.
        float x = last->positionX();
        for (int tag = firstNew; tag < firstNew + added; ++tag) {
            const platform::Node* stand = game()->childByTag(tag);
            ASSERT_NE(stand, nullptr);
            // With the last stand at x, a batch of three lies at x + 400, x + 600 and x + 800
            // units. The long first gap means that a short jump from the last stand falls.
            const float step = tag == firstNew ? FrogFun::kLongJump : FrogFun::kShortJump;
            EXPECT_NEAR(stand->positionX(), x + step * u(), 0.01f);
            x = stand->positionX();
        }
    }
}

TEST_F(FrogJump, EveryFallLeavesAStandUnderTheFrog) {
    start({.seed = 3});
    int falls = 0;
    // Where a short jump would land, fallIn() gives false and the frog hops on to try from another
    // stand. The bound of 30 rounds ends the test if four falls never come.
    for (int round = 0; round < 30 && falls < 4; ++round) {
        if (fallIn()) {
            waitOutFall();
            ASSERT_TRUE(standAhead(0)) << "fall " << falls;
            ++falls;
            continue;
        }
        ASSERT_TRUE(hop());
    }
    EXPECT_EQ(falls, 4);
}

// A count of stands made so far and the picture used at that count.
struct PictureCase {
    int standsMade;
    const char* file;
};

class StandPictures : public testing::TestWithParam<PictureCase> {};

// The picture changes just after a multiple of fifty: 50 still has the first and 51 the second,
// 200 the fourth and 201 the fifth. The function needs no running game, so none is started.
TEST_P(StandPictures, ChangeEveryFiftyStands) {
    EXPECT_STREQ(FrogFun::standPicture(GetParam().standsMade), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Stands, StandPictures,
                         testing::Values(PictureCase{1, "froge_stand.png"}, PictureCase{50, "froge_stand.png"},
                                         PictureCase{51, "froge_stand_White.png"},
                                         PictureCase{100, "froge_stand_White.png"},
                                         PictureCase{101, "froge_stand_Green.png"},
                                         PictureCase{200, "froge_stand_GrennDark.png"},
                                         PictureCase{201, "froge_stand_Red.png"}));

TEST_F(FrogJump, StandsFarPastTheLeftEdgeGoAtTheNextLanding) {
    start();
    const int firstTag = FrogRow::kFirstTags[FrogRow::kStands];
    bool removed = false;
    for (int i = 0; i < 10 && !removed; ++i) {
        ASSERT_TRUE(hop());
        // The starting stand has the first tag of its group; once no child carries that tag, it
        // has been taken out of the game.
        removed = game()->childByTag(firstTag) == nullptr;
        game()->row().forEachNode([&](platform::Node* node) {
            // Hidden nodes are left out, and visible ones may lie at most 500 units past the left
            // edge after a landing.
            if (node->isVisible()) {
                EXPECT_GE(node->positionX(), -500 * u()) << "after hop " << i + 1;
            }
        });
    }
    EXPECT_TRUE(removed) << "the starting stand stayed";
    EXPECT_GE(game()->row().removalMark(FrogRow::kStands), firstTag);
    // Removal at the left must not disturb the right end: the row's last stand still has to be the
    // newest one, from which the next batch is measured.
    EXPECT_EQ(game()->row().last(FrogRow::kStands), game()->childByTag(game()->row().nextTag(FrogRow::kStands) - 1));
}

// How far a stand is moved aside, in points, and whether the frog must still land on it.
struct NudgeCase {
    const char* name;
    float nudgePoints;
    bool lands;
};

class Landing : public FrogJump, public testing::WithParamInterface<NudgeCase> {};

// A landing needs the stand under the frog; a float's rounding of its position does not matter.
TEST_P(Landing, StandUnderTheFrogWithinRounding) {
    const NudgeCase& c = GetParam();
    start();
    platform::Node* target = nodeAhead(FrogRow::kStands, FrogFun::kLongJump);
    ASSERT_NE(target, nullptr);
    // Moved before the jump, so the landing check meets the shifted stand. A shift of 0.0001
    // either way must not matter, while 40 must turn the landing into a fall.
    target->setPositionX(target->positionX() + c.nudgePoints);
    jumpLong();
    stage().frame();
    EXPECT_EQ(game()->isTapEnabled(), c.lands);
    EXPECT_EQ(effectCount("frog jump in water.ogg"), c.lands ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Nudges, Landing,
                         testing::Values(NudgeCase{"Exact", 0, true}, NudgeCase{"RoundedUp", 0.0001f, true},
                                         NudgeCase{"RoundedDown", -0.0001f, true},
                                         NudgeCase{"HalfAStandOff", 40, false}),
                         [](const testing::TestParamInfo<NudgeCase>& info) { return std::string(info.param.name); });

// [SECTION] Coins and time bonuses

class Pickups : public FrogJump {
protected:
    // A seed whose first batch is one stand, with a coin (or a bonus) on it.
    void startWithPickupAhead(FrogRow::Group group) {
        // A pickup at 400 units and no stand at 600 mean a batch of one. After the hop the next
        // batch starts 400 further on, so a short jump from there is certain to fall, and the
        // tests use that to come back to the same stand.
        startWhere([&] {
            return nodeAhead(group, FrogFun::kLongJump) && !standAhead(FrogFun::kLongJump + FrogFun::kShortJump);
        });
    }
};

TEST_F(Pickups, ACoinIsCollectedOnceAndCounted) {
    startWithPickupAhead(FrogRow::kCoins);
    // An ASSERT in the helper returns only from the helper, so its failure has to be asked for
    // here.
    ASSERT_FALSE(HasFatalFailure());
    // Found before the hop, because the coin leaves its place once it is collected.
    platform::Node* coin = nodeAhead(FrogRow::kCoins, FrogFun::kLongJump);
    ASSERT_TRUE(hop());
    EXPECT_EQ(game()->coins(), 1);
    EXPECT_EQ(effectCount("collect coin.ogg"), 1u);
    // A label may still be hidden at this moment if its action is already running, so either state
    // is accepted.
    for (platform::Label* label : game()->coinLabels()) EXPECT_TRUE(label->isVisible() || label->numberOfRunningActions() > 0);
    stage().advance(0.35f);
    EXPECT_EQ(game()->coinsLabel()->string(), "1");
    EXPECT_FALSE(coin->isVisible()) << "the coin flew to the board and hid";
    EXPECT_GT(coin->positionX(), 10000 * u()) << "and is parked";
    // No stand 200 ahead: the short jump falls and the world brings this stand back under the frog,
    // whose coin is gone.
    ASSERT_TRUE(fallIn());
    waitOutFall();
    ASSERT_TRUE(standAhead(0));
    EXPECT_EQ(game()->coins(), 1);
    EXPECT_EQ(effectCount("collect coin.ogg"), 1u);
}

TEST_F(Pickups, ATimeBonusAddsWhatItsCaptionSays) {
    startWithPickupAhead(FrogRow::kBonuses);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(hop());
    // No tick has passed since the first tap, so the whole sum shows: 20 + 3 = 23. The label
    // follows a little later and is read after 0.35 s.
    EXPECT_EQ(game()->timeLeft(), FrogFun::kPlaySeconds + FrogFun::kBonusSeconds);
    EXPECT_EQ(effectCount("time increase.ogg"), 1u);
    EXPECT_EQ(game()->bonusLabels()[0]->string(), "+3 \n Seconds");
    stage().advance(0.35f);
    EXPECT_EQ(game()->clockLabel()->string(), "23");
    stage().advance(0.4f);
    EXPECT_EQ(game()->clockLabel()->string(), "22") << "the next tick counts on from the bonus";
    // The fall brings the bonus stand back under the frog, where a bonus still in place would be
    // taken a second time.
    ASSERT_TRUE(fallIn());
    waitOutFall();
    EXPECT_EQ(effectCount("time increase.ogg"), 1u) << "collected once";
}

// When the long jump is tapped, counted back from the end, and how many coins must be counted.
struct LastSecondCase {
    const char* name;
    float tapBeforeTheEnd;  // seconds before the tick that shows 0
    int coins;
};

class LastSecond : public Pickups, public testing::WithParamInterface<LastSecondCase> {};

// The first tap falls (starting the clock), the frog is put back on its stand and the coin's stand
// lies 400 ahead; the long jump to it is tapped just before the time runs out.
TEST_P(LastSecond, ACoinCountsWhileTheClockShowsASecond) {
    const LastSecondCase& c = GetParam();
    startWithPickupAhead(FrogRow::kCoins);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(fallIn());
    waitOutFall();
    runClockTo(1);
    ASSERT_EQ(game()->clockLabel()->string(), "1");
    // For 0.6 s this waits about 0.38 s of the last second. The extra frame keeps rounding from
    // letting the final tick come before the tap.
    stage().advance(1.0f - c.tapBeforeTheEnd - 1.0f / 60);
    ASSERT_FALSE(game()->isGameOver());
    tap(kLongTap);
    // The longer of the two times is used, so both the landing and the end of the game are past,
    // whichever came first.
    stage().advance(std::max(FrogFun::kLongSeconds, c.tapBeforeTheEnd) + 0.05f);
    EXPECT_TRUE(game()->isGameOver());
    EXPECT_EQ(effectCount("collect coin.ogg"), 1u) << "the coin is taken either way";
    // The sound is heard in both cases, but a coin reached after the end does not raise the count:
    // 1 for the tap at 0.6 s, 0 for the tap at 0.2 s.
    EXPECT_EQ(game()->coins(), c.coins);
}

INSTANTIATE_TEST_SUITE_P(Clock, LastSecond,
                         testing::Values(LastSecondCase{"LandsBeforeTheEnd", 0.6f, 1},
                                         LastSecondCase{"LandsAfterTheEnd", 0.2f, 0}),
                         [](const testing::TestParamInfo<LastSecondCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frogtest
