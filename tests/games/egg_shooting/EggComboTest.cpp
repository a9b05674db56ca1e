// The combo: five destroyed eggs in a row start the bar, ten and every further ten while it runs
// give five seconds, the bar ends two seconds after the last egg, and a wrong tap ends the run.
// Eggs of the first levels have one shell, so each tap destroys one; twenty taps stay inside the
// first second, before the clock's first tick.

#include <gtest/gtest.h>

#include "EggTestSupport.h"

namespace eggtest {
namespace {

class EggCombo : public EggFixture {
protected:
    bool comboShown() const {
        return game()->comboBack()->isVisible() && game()->comboBar()->isVisible() &&
               game()->comboMarker()->isVisible();
    }
};

struct RunCase {
    int eggs;
    bool active;
    int bonuses;
};

class Run : public EggCombo, public testing::WithParamInterface<RunCase> {};

TEST_P(Run, FiveStartTheBarAndEachTenthGivesFiveSeconds) {
    const RunCase& c = GetParam();
    start();
    EXPECT_FALSE(comboShown());
    const std::uint64_t first = stage().director().frameCount();
    destroyEggs(c.eggs);
    ASSERT_LT(stage().director().frameCount() - first, 58u) << "the clock ticked during the run";
    EXPECT_EQ(game()->comboCount(), c.eggs);
    EXPECT_EQ(game()->isComboActive(), c.active);
    EXPECT_EQ(comboShown(), c.active);
    EXPECT_EQ(effectCount("Great.ogg"), static_cast<std::size_t>(c.bonuses));
    EXPECT_EQ(game()->secondsLeft(), Egg_Shooting::kStartSeconds + Egg_Shooting::kBonusSeconds * c.bonuses);
    // The bonus is announced, unless a later egg opened a level.
    if (c.eggs % 10 == 0) {
        EXPECT_EQ(game()->announcement().labels().string(), "Bonus Time");
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, Run,
                         testing::Values(RunCase{4, false, 0}, RunCase{5, true, 0}, RunCase{9, true, 0},
                                         RunCase{10, true, 1}, RunCase{19, true, 1}, RunCase{20, true, 2}),
                         [](const testing::TestParamInfo<RunCase>& info) {
                             return std::to_string(info.param.eggs) + "Eggs";
                         });

TEST_F(EggCombo, TheBarEmptiesTwoSecondsAfterTheLastEggAndTheNextRunStartsAgainAtFive) {
    start();
    destroyEggs(5);
    EXPECT_NEAR(game()->comboBar()->percentage(), Egg_Shooting::kBarFull, 2);
    stage().advance(1.0f);
    EXPECT_NEAR(game()->comboBar()->percentage(), 49.8f, 1);
    EXPECT_NEAR(reference(game()->comboMarker()->position()).x, 998 - 102.5f, 2);
    stage().advance(0.9f);
    EXPECT_TRUE(game()->isComboActive());
    EXPECT_LT(game()->comboBar()->percentage(), 49.8f * 0.15f);
    stage().advance(0.2f);
    EXPECT_FALSE(game()->isComboActive());
    EXPECT_FALSE(comboShown());
    EXPECT_EQ(game()->comboCount(), 0);
    EXPECT_EQ(reference(game()->comboMarker()->position()), platform::Vec2(998, 590));

    destroyEggs(4);
    EXPECT_FALSE(game()->isComboActive());
    destroyEggs(1);
    EXPECT_TRUE(game()->isComboActive());
}

TEST_F(EggCombo, EachEggRenewsTheBarFromFull) {
    start();
    destroyEggs(5);
    stage().advance(1.5f);
    ASSERT_LT(game()->comboBar()->percentage(), 40);
    destroyEggs(1);
    EXPECT_GT(game()->comboBar()->percentage(), 97);
    stage().advance(1.0f);
    EXPECT_NEAR(game()->comboBar()->percentage(), 49.8f, 1) << "the renewed bar runs down from full";
    stage().advance(0.9f);
    EXPECT_TRUE(game()->isComboActive()) << "renewed, the bar lasts two seconds again";
}

TEST_F(EggCombo, AWrongTapEndsTheRunWithOrWithoutABar) {
    for (int before : {3, 7}) {
        start();
        destroyEggs(before);
        tapWrong();
        EXPECT_EQ(game()->comboCount(), 0);
        EXPECT_FALSE(game()->isComboActive());
        EXPECT_FALSE(comboShown());
        stage().advance(1.0f);
        destroyEggs(4);
        EXPECT_FALSE(game()->isComboActive()) << "after " << before << " eggs, the next combo needs five again";
        destroyEggs(1);
        EXPECT_TRUE(game()->isComboActive());
    }
}

}  // namespace
}  // namespace eggtest
