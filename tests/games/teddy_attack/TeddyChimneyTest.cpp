// The chimneys: how many work at once per level, when they throw, how long objects stay up, which
// objects come in bubbles, and the scene's size over a long match.

#include <algorithm>
#include <map>

#include "TeddyTestSupport.h"

namespace teddytest {
namespace {

using Chimneys = TeddyFixture;

TEST_F(Chimneys, TwoThrowWithinThreeToThreeAndAHalfSecondsOfTheStart) {
    for (std::uint32_t seed : {1u, 7u, 23u, 99u}) {
        start({.seed = seed});
        EXPECT_EQ(game()->activeCount(), 2) << "seed " << seed;
        EXPECT_EQ(game()->level(), 1);
        EXPECT_TRUE(game()->levelReached(1));
        EXPECT_EQ(game()->banner().labels().text()->opacity(), 0) << "level 1 comes without a banner";
        stage().advance(2.95f);
        EXPECT_EQ(effectCount("TPeep_Out.ogg") + effectCount("Bomb_Peep_Out.ogg"), 0u) << "seed " << seed;
        stage().advance(0.6f);
        EXPECT_EQ(effectCount("TPeep_Out.ogg"), 2u) << "seed " << seed;
        int out = 0;
        for (int i = 0; i < Teddy_Attack::kChimneys; ++i) out += game()->chimney(i).out ? 1 : 0;
        EXPECT_EQ(out, 2);
    }
}

struct LevelCase {
    int score;
    int level;
    int working;
    float shortest, longest;            // stays of score objects
    float clockShortest, clockLongest;  // stays of clocks
};

class WorkingChimneys : public TeddyFixture, public testing::WithParamInterface<LevelCase> {};

// However long play goes on, the level's number of chimneys work at once: never more, and back to it
// as soon as an object has landed. Every object stays up within its level's range.
TEST_P(WorkingChimneys, AsManyAsTheLevelAsksAndStaysInItsRange) {
    const LevelCase& c = GetParam();
    start({.seed = 5});
    scoreUpTo(c.score);
    letOneLand();
    ASSERT_EQ(game()->level(), c.level);
    // Per chimney: the object followed since it rose, and the frames it has stood at the top.
    std::array<const platform::Node*, Teddy_Attack::kChimneys> followed{};
    std::array<int, Teddy_Attack::kChimneys> upFrames{};
    int most = 0, checkedStays = 0;
    for (int frame = 0; frame < 40 * 60 && !game()->isTimeUp(); ++frame) {
        const int before = landings();
        frames(1);
        most = std::max(most, game()->activeCount());
        if (landings() != before) {
            EXPECT_EQ(game()->activeCount(), c.working) << "after a landing";
        }
        for (std::size_t i = 0; i < followed.size(); ++i) {
            const int index = static_cast<int>(i);
            const platform::Node* object = game()->chimney(index).object;
            if (object != followed[i]) {
                // Followed from its rise only: one already up when the loop began is left out.
                followed[i] = isUp(index) ? nullptr : object;
                upFrames[i] = 0;
            }
            if (!followed[i]) continue;
            if (isUp(index)) {
                ++upFrames[i];
            } else if (upFrames[i] > 0) {
                const float stay = static_cast<float>(upFrames[i]) / 60;
                const bool clock = typeAt(index) == Teddy_AttackLevel::kClock;
                EXPECT_GE(stay, (clock ? c.clockShortest : c.shortest) - 0.04f) << "chimney " << i;
                EXPECT_LE(stay, (clock ? c.clockLongest : c.longest) + 0.04f) << "chimney " << i;
                ++checkedStays;
                followed[i] = nullptr;
            }
        }
    }
    EXPECT_EQ(most, c.working);
    EXPECT_GT(checkedStays, 5);
}

INSTANTIATE_TEST_SUITE_P(Levels, WorkingChimneys,
                         testing::Values(LevelCase{0, 1, 2, 0.75f, 1.6f, 0.3f, 0.65f},
                                         LevelCase{31, 2, 4, 0.75f, 1.4f, 0.3f, 0.6f},
                                         LevelCase{61, 3, 4, 0.75f, 1.4f, 0.3f, 0.6f},
                                         LevelCase{91, 4, 6, 0.75f, 1.2f, 0.3f, 0.55f},
                                         LevelCase{151, 6, 7, 0.75f, 1.0f, 0.3f, 0.5f},
                                         LevelCase{181, 7, 8, 0.75f, 1.0f, 0.3f, 0.5f},
                                         LevelCase{241, 9, 9, 0.75f, 1.0f, 0.3f, 0.5f},
                                         LevelCase{271, 10, 6, 0.75f, 1.0f, 0.3f, 0.5f}),
                         [](const testing::TestParamInfo<LevelCase>& info) {
                             return "Score" + std::to_string(info.param.score);
                         });

// From nine working chimneys the last level asks for six: landings free chimneys without new ones
// until only six work.
TEST_F(Chimneys, FewerChimneysAtTheLastLevelDrainToItsNumber) {
    start({.seed = 3});
    scoreUpTo(211);
    letOneLand();
    frames(60);
    ASSERT_EQ(game()->activeCount(), 9);
    scoreUpTo(271);
    for (int k = 0; k < 12; ++k) letOneLand();
    EXPECT_EQ(game()->level(), 10);
    EXPECT_EQ(game()->activeCount(), 6);
}

TEST_F(Chimneys, BombsNeverComeInBubblesOtherObjectsDo) {
    start({.seed = 11});
    scoreUpTo(271);
    std::map<int, int> covered, uncovered;
    std::array<const platform::Node*, Teddy_Attack::kChimneys> seen{};
    for (int frame = 0; frame < 40 * 60 && !game()->isTimeUp(); ++frame) {
        frames(1);
        for (int i = 0; i < Teddy_Attack::kChimneys; ++i) {
            const Teddy_AttackChimney& chimney = game()->chimney(i);
            if (!chimney.object || chimney.object == seen[static_cast<std::size_t>(i)]) continue;
            seen[static_cast<std::size_t>(i)] = chimney.object;
            (chimney.covered ? covered : uncovered)[chimney.object->tag()]++;
            EXPECT_EQ(chimney.bubble != nullptr, chimney.covered);
        }
    }
    EXPECT_EQ(covered[Teddy_AttackLevel::kBomb], 0);
    EXPECT_GT(uncovered[Teddy_AttackLevel::kBomb], 0);
    for (int type : {1, 2, 3}) EXPECT_GT(covered[type], 0) << "type " << type;
}

TEST_F(Chimneys, NoBubblesUpToSixtyPoints) {
    start({.seed = 2});
    scoreUpTo(60);
    for (int frame = 0; frame < 30 * 60 && !game()->isTimeUp(); ++frame) {
        frames(1);
        for (int i = 0; i < Teddy_Attack::kChimneys; ++i) ASSERT_FALSE(game()->chimney(i).covered);
    }
}

// Every object and bubble leaves the scene when it lands or bursts: the layer holds its fixed nodes
// plus what is in flight, all match long.
TEST_F(Chimneys, TheSceneHoldsOnlyWhatIsInFlightOverALongMatch) {
    start({.seed = 13});
    const std::size_t fixed = game()->childrenCount();
    scoreUpTo(151);
    int burst = 0;
    for (int frame = 0; frame < 55 * 60 && !game()->isTimeUp(); ++frame) {
        if (frame % 20 == 0) {
            const int i = waitForChimney([&](int k) { return isUp(k) && game()->chimney(k).covered; }, 0.02f);
            if (i >= 0) {
                tapObject(i);
                ++burst;
            }
        }
        frames(1);
        std::size_t flying = 0;
        for (int i = 0; i < Teddy_Attack::kChimneys; ++i)
            flying += (game()->chimney(i).object ? 1 : 0) + (game()->chimney(i).bubble ? 1 : 0);
        ASSERT_EQ(game()->childrenCount(), fixed + flying) << "frame " << frame;
    }
    EXPECT_GT(burst, 10);
    EXPECT_GT(landings(), 60);
}

}  // namespace
}  // namespace teddytest
