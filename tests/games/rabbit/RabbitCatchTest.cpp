// The rabbit's pop-up cycle and the catch: where it may stand, when a carrot counts, what a catch
// does and the praise lock.

#include <algorithm>
#include <set>

#include "RabbitTestSupport.h"

namespace rabbittest {
namespace {

using RabbitCatch = RabbitFixture;

TEST_F(RabbitCatch, PopsUpAtTheLevelsSpotsNeverTwiceInARowAimingAtIt) {
    start({.level = 3});
    std::set<int> seen;
    int previous = -1, popUps = 0;
    for (int frame = 0; frame < 40 * 60; ++frame) {
        stage().frame();
        const int spot = game()->lastSpotShown();
        if (spot == previous) continue;
        ++popUps;
        ASSERT_GE(spot, 3);
        ASSERT_LE(spot, 7);
        ASSERT_NE(spot, previous);
        seen.insert(spot);
        EXPECT_FLOAT_EQ(game()->aimArea()->rotation(), RabbitGame::aimAngle(spot));
        EXPECT_FLOAT_EQ(game()->rabbitLayer()->positionX(), RabbitGame::spotPosition(spot).x * u());
        EXPECT_FALSE(game()->handCarrot()->isVisible());
        previous = spot;
    }
    // Each pop-up takes 0.5 s up, 1.8 s there and 0.5 s down.
    EXPECT_GE(popUps, 13);
    EXPECT_EQ(seen.size(), 5u) << "some spots of the level never came up";
}

struct HeightCase {
    const char* name;
    float boxY;  // reference units
    bool caught;
};

class CatchLine : public RabbitCatch, public testing::WithParamInterface<HeightCase> {};

// The carrot meets the box in every case; only the box's height decides.
TEST_P(CatchLine, ACarrotCountsOnlyWhileTheBoxStandsAbove480) {
    const HeightCase& c = GetParam();
    start();
    pickCarrot();
    // The same product the game forms, so that 480 stands exactly on the line.
    freezeRabbitAt({480 * u(), c.boxY * v()});
    const platform::Rect box = game()->rabbitBox()->boundingBox();
    throwTo(reference({box.midX(), box.midY()}));
    waitForLanding();
    EXPECT_EQ(game()->caught(), c.caught ? 1 : 0);
    EXPECT_EQ(effectCount("rabbit catch carrot.ogg"), c.caught ? 1u : 0u);
    EXPECT_EQ(game()->scoreLabel().string(), c.caught ? "1" : "00");
}

INSTANTIATE_TEST_SUITE_P(Heights, CatchLine,
                         testing::Values(HeightCase{"Below", 470, false}, HeightCase{"OnTheLine", 480, false},
                                         HeightCase{"Above", 490, true}, HeightCase{"High", 560, true}),
                         [](const testing::TestParamInfo<HeightCase>& info) { return std::string(info.param.name); });

TEST_F(RabbitCatch, AThrowBesideTheRabbitIsAMissAndTheCarrotComesBack) {
    start();
    pickCarrot();
    freezeRabbitAt(points({800, 540}));
    throwTo({300, 640});
    waitForLanding();
    EXPECT_EQ(game()->caught(), 0);
    stage().advance(0.3f);
    EXPECT_EQ(game()->carrot()->position(), game()->basketBack()->position());
    EXPECT_TRUE(game()->carrot()->isVisible());
    EXPECT_EQ(game()->carrot()->zOrder(), game()->basketFront()->zOrder() - 1) << "back behind the basket's front";
    EXPECT_FLOAT_EQ(game()->carrot()->scale(), 0.8f * (u() + v()) / 2);
    pickCarrot();
    EXPECT_EQ(game()->carrot()->position(), game()->carrotHome()) << "the returned carrot can be picked again";
}

// The pictures' sizes let a carrot thrown at the rabbit's middle meet its box while it is up.
TEST_F(RabbitCatch, APoppingRabbitCatchesACarrotThrownAtIt) {
    start();
    catchPoppingRabbit();
    EXPECT_EQ(game()->caught(), 1);
    EXPECT_EQ(game()->scoreLabel().string(), "1");
    EXPECT_EQ(game()->scoreLabel().shadow()->string(), "1");
    EXPECT_EQ(effectCount("rabbit catch carrot.ogg"), 1u);
}

TEST_F(RabbitCatch, ACatchPutsTheCarrotInTheRabbitsHandAndSinksIt) {
    start();
    pickCarrot();
    freezeRabbitAt(points({480, 540}));
    throwTo(rabbitMiddle());
    waitForLanding();
    ASSERT_EQ(game()->caught(), 1);
    EXPECT_FALSE(game()->carrot()->isVisible()) << "the caught carrot is in the rabbit's hand";
    EXPECT_EQ(game()->hand()->texture()->name(), "RabbitHand_pick.png");
    // The rabbit jumps down to 300 with the carrot in its hand, then pops up again elsewhere.
    float lowest = game()->rabbitLayer()->positionY();
    bool carrotInHand = false;
    for (int frame = 0; frame < 45; ++frame) {
        stage().frame();
        lowest = std::min(lowest, game()->rabbitLayer()->positionY());
        carrotInHand = carrotInHand || game()->handCarrot()->isVisible();
    }
    EXPECT_TRUE(carrotInHand);
    EXPECT_NEAR(lowest, 300 * v(), 0.01f);
    EXPECT_TRUE(game()->carrot()->isVisible());
    EXPECT_EQ(game()->carrot()->position(), game()->basketBack()->position());
}

TEST_F(RabbitCatch, PraiseAtMostOnceInFiveSeconds) {
    const char* praise[] = {"ahaa.ogg", "good.ogg", "good one.ogg", "good work.ogg"};
    auto praiseCount = [&] {
        std::size_t count = 0;
        for (const char* voice : praise) count += effectCount(voice);
        return count;
    };
    auto catchAt = [&](platform::Vec2 layer) {
        pickCarrot();
        freezeRabbitAt(points(layer));
        throwTo(rabbitMiddle());
        waitForLanding();
        stage().advance(0.7f);
    };
    start();
    catchAt({480, 540});
    EXPECT_EQ(praiseCount(), 1u);
    EXPECT_TRUE(game()->isPraiseLocked());
    catchAt({600, 540});
    ASSERT_EQ(game()->caught(), 2);
    EXPECT_EQ(praiseCount(), 1u) << "a second praise within 5 s";
    stage().advance(3.5f);
    EXPECT_FALSE(game()->isPraiseLocked());
    catchAt({400, 540});
    ASSERT_EQ(game()->caught(), 3);
    EXPECT_EQ(praiseCount(), 2u);
}

}  // namespace
}  // namespace rabbittest
