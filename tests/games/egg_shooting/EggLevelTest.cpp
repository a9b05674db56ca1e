// The level table: the level a score reaches, the mix of shells on each level, and the
// announcements of the levels as the score grows.

#include <gtest/gtest.h>

#include "EggTestSupport.h"
#include "games/egg_shooting/EggShootingLevel.h"

namespace eggtest {
namespace {

TEST(EggShootingLevel, EveryFifteenEggsAfterTheFirstFifteenRaiseTheLevel) {
    struct Case {
        int score, level;
    } cases[] = {{0, 0},    {15, 0},   {16, 1},   {30, 1},   {31, 2},   {45, 2},   {46, 3},   {90, 5},
                 {91, 6},   {150, 9},  {151, 10}, {210, 13}, {211, 14}, {225, 14}, {226, 15}, {240, 15},
                 {241, 16}, {5000, 16}};
    for (const Case& c : cases) EXPECT_EQ(EggShootingLevel::forScore(c.score), c.level) << "score " << c.score;
}

TEST(EggShootingLevel, EachLevelMixesItsShellsByTheDraw) {
    struct Case {
        int level;
        // The shells for the draws 1, and each edge of the level's row, and 100.
        std::vector<std::pair<int, int>> drawShells;
    } cases[] = {
        {0, {{1, 1}, {100, 1}}},
        {1, {{1, 1}, {100, 1}}},
        {2, {{75, 1}, {76, 2}, {100, 2}}},
        {3, {{60, 1}, {61, 2}}},
        {4, {{50, 1}, {51, 2}, {80, 2}, {81, 3}}},
        {5, {{30, 1}, {31, 2}, {70, 2}, {71, 3}, {100, 3}}},
        {6, {{30, 1}, {31, 2}, {60, 2}, {61, 3}, {80, 3}, {81, 4}}},
        {7, {{20, 1}, {21, 2}, {50, 2}, {51, 3}, {75, 3}, {76, 4}}},
        {8, {{20, 1}, {21, 2}, {40, 2}, {41, 3}, {70, 3}, {71, 4}}},
        {9, {{10, 1}, {11, 2}, {30, 2}, {31, 3}, {65, 3}, {66, 4}}},
        {10, {{1, 2}, {30, 2}, {31, 3}, {65, 3}, {66, 4}}},
        {11, {{1, 2}, {20, 2}, {21, 3}, {60, 3}, {61, 4}}},
        {12, {{1, 3}, {50, 3}, {51, 4}}},
        {13, {{1, 3}, {30, 3}, {31, 4}}},
        {14, {{1, 4}, {100, 4}}},
        {16, {{1, 4}, {100, 4}}},
    };
    for (const Case& c : cases)
        for (auto [draw, shells] : c.drawShells)
            EXPECT_EQ(EggShootingLevel::shellsFor(c.level, draw), shells) << "level " << c.level << ", draw " << draw;
}

class EggLevels : public EggFixture {};

TEST_F(EggLevels, LevelOneIsAnnouncedAtTheStartAndEachLevelOnceWhenItsFirstEggIsDrawn) {
    start();
    EXPECT_EQ(game()->announcement().labels().string(), "Level 1");
    EXPECT_EQ(game()->announcement().labels().shadow()->string(), "Level 1");
    EXPECT_TRUE(game()->isLevelAnnounced(0));
    EXPECT_FALSE(game()->isLevelAnnounced(1));
    for (int i = 0; i < EggQueue::kCount; ++i) EXPECT_EQ(game()->queue().at(i).type, 1) << "level 1 has single shells";

    destroyEggs(15);
    EXPECT_EQ(game()->level(), 0);
    EXPECT_FALSE(game()->isLevelAnnounced(1));
    destroyEggs(1);
    EXPECT_EQ(game()->score(), 16);
    EXPECT_EQ(game()->level(), 1) << "the egg drawn at score 16 is of the second level";
    EXPECT_TRUE(game()->isLevelAnnounced(1));
    EXPECT_EQ(game()->announcement().labels().string(), "Level 2");

    // Shown a second after, the label fades; the next eggs of the level announce nothing again.
    stage().advance(2.2f);
    EXPECT_EQ(game()->announcement().labels().text()->opacity(), 0);
    destroyEggs(3);
    EXPECT_EQ(game()->announcement().labels().text()->opacity(), 0) << "the level was announced a second time";
}

TEST_F(EggLevels, HarderLevelsBringEggsWithMoreShells) {
    start();
    ASSERT_TRUE(playUntilHeadHas(2)) << "no egg with two shells";
    // Drawn at the third level (score 31 and up), it comes to the head nine eggs later.
    EXPECT_GE(game()->score(), 40);
    ASSERT_TRUE(playUntilHeadHas(4)) << "no egg with four shells";
    EXPECT_GE(game()->level(), 6);
}

}  // namespace
}  // namespace eggtest
