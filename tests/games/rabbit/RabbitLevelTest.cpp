// The level table and what the game makes of it: spots, stay time, lowest throw, and the wind.

#include <set>

#include "RabbitTestSupport.h"
#include "platform/base/Random.h"

namespace rabbittest {
namespace {

using Wind = RabbitLevel::Wind;

// What one level should yield, in unscaled reference units and seconds. A windy row fills either
// `from` and `until` or `spread` and `length`; a `spread` of 0 marks the fixed kind.
struct LevelRow {
    int level;
    int firstSpot, lastSpot;
    float stayTime, minThrowHeight;
    Wind wind;
    // Fixed wind times, or the random ones: from 1 + spread * r for `length` seconds.
    float from, until, spread, length;
};

class LevelTable : public testing::TestWithParam<LevelRow> {};

TEST_P(LevelTable, RowOfTheLevel) {
    const LevelRow& row = GetParam();
    // The fixed columns have to come out the same for each seed, while a random window has to stay
    // within its bounds.
    for (std::uint32_t seed : {1u, 2u, 99u}) {
        // Must come before forLevel, which draws the random wind values while it builds the level.
        platform::Random::seed(seed);
        const RabbitLevel level = RabbitLevel::forLevel(row.level);
        EXPECT_EQ(level.firstSpot, row.firstSpot);
        EXPECT_EQ(level.lastSpot, row.lastSpot);
        EXPECT_FLOAT_EQ(level.stayTime, row.stayTime);
        EXPECT_FLOAT_EQ(level.minThrowHeight, row.minThrowHeight);
        // From level 11 on the side is drawn at random, so the kLeft in those rows only says that
        // there is wind.
        if (row.level < 11) {
            EXPECT_EQ(level.wind, row.wind);
        }
        // Rows without wind have no window to compare.
        if (row.wind == Wind::None) continue;
        if (row.spread == 0) {
            EXPECT_FLOAT_EQ(level.windFrom, row.from);
            EXPECT_FLOAT_EQ(level.windUntil, row.until);
        } else {
            // Level 7 has a spread of 44, so its wind starts at 1 s or later but before 45 s, and
            // stops 15 s after it started.
            EXPECT_GE(level.windFrom, 1);
            EXPECT_LT(level.windFrom, 1 + row.spread);
            // A tolerance is needed because subtracting two rounded floats need not give the
            // length exactly.
            EXPECT_NEAR(level.windUntil - level.windFrom, row.length, 1e-4);
        }
    }
}

constexpr Wind kNone = Wind::None, kLeft = Wind::Left, kRight = Wind::Right;

// Rows 12 and 250 repeat row 11, which pins down that levels beyond the end of the table use its
// last row.
INSTANTIATE_TEST_SUITE_P(Levels, LevelTable,
                         testing::Values(LevelRow{1, 4, 6, 2.0f, 550, kNone, 0, 0, 0, 0},
                                         LevelRow{2, 3, 6, 2.0f, 550, kNone, 0, 0, 0, 0},
                                         LevelRow{3, 3, 7, 1.8f, 550, kNone, 0, 0, 0, 0},
                                         LevelRow{4, 2, 7, 1.6f, 550, kNone, 0, 0, 0, 0},
                                         LevelRow{5, 1, 7, 1.5f, 550, kLeft, 40, 50, 0, 0},
                                         LevelRow{6, 0, 7, 1.3f, 540, kRight, 40, 50, 0, 0},
                                         LevelRow{7, 0, 8, 1.0f, 535, kRight, 0, 0, 44, 15},
                                         LevelRow{8, 0, 8, 0.8f, 530, kLeft, 0, 0, 39, 20},
                                         LevelRow{9, 0, 8, 0.5f, 525, kLeft, 0, 0, 34, 25},
                                         LevelRow{10, 0, 8, 0.4f, 520, kLeft, 0, 0, 19, 30},
                                         LevelRow{11, 0, 8, 0.2f, 510, kLeft, 0, 0, 29, 30},
                                         LevelRow{12, 0, 8, 0.2f, 510, kLeft, 0, 0, 29, 30},
                                         LevelRow{250, 0, 8, 0.2f, 510, kLeft, 0, 0, 29, 30}),
                         [](const testing::TestParamInfo<LevelRow>& info) {
                             // The names must be unique within the suite, so a level can appear in
                             // just one row.
                             return "Level" + std::to_string(info.param.level);
                         });

// Comparing the whole set demands that both sides turn up within the twenty seeds and that
// Wind::None does not.
TEST(LevelTable, TheLastRowBlowsFromEitherSide) {
    std::set<Wind> winds;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        platform::Random::seed(seed);
        winds.insert(RabbitLevel::forLevel(11).wind);
    }
    EXPECT_EQ(winds, (std::set<Wind>{kLeft, kRight}));
}

class RabbitLevels : public RabbitFixture {
protected:
    // A snapshot of the values a level gives the running game. The defaulted comparison is exact,
    // floats included, so two snapshots match only if their random wind values match too.
    struct Seen {
        int firstSpot, lastSpot;
        float stayTime, minThrowHeight, windFrom, windUntil;
        Wind wind;
        std::string levelCaption;
        bool operator==(const Seen&) const = default;
    };
    Seen seen() const {
        const RabbitLevel& level = game()->level();
        return {game()->firstSpot(), game()->lastSpot(), game()->stayTime(), game()->minThrowHeight(),
                level.windFrom,      level.windUntil,    level.wind,         game()->levelLabel().string()};
    }
};

TEST_F(RabbitLevels, LevelsFromElevenOnPlayAlike) {
    // All the starts share one seed, so the wind's side and times are drawn alike and any
    // difference comes from the level number.
    start({.level = 11, .seed = 5});
    Seen eleven = seen();
    EXPECT_EQ(eleven.levelCaption, "Level: 11");
    // The game holds this height in points, so the table's 510 is scaled by v() here.
    EXPECT_FLOAT_EQ(eleven.minThrowHeight, 510 * v());
    for (int level : {12, 40}) {
        start({.level = level, .seed = 5});
        Seen later = seen();
        EXPECT_EQ(later.levelCaption, "Level: " + std::to_string(level));
        // The caption is meant to differ and has just been checked, so it is made equal before the
        // snapshots are compared as a whole.
        later.levelCaption = eleven.levelCaption;
        EXPECT_EQ(later, eleven) << "level " << level;
    }
}

class WindTimes : public RabbitLevels, public testing::WithParamInterface<int> {};

// Offsets only inside the level's wind window, with the particles of that side blowing.
TEST_P(WindTimes, OffsetsFollowTheWindow) {
    start({.level = GetParam(), .seed = 3});
    // The window is read from the started game because from level 7 on its times are random.
    const RabbitLevel level = game()->level();
    ASSERT_NE(level.wind, Wind::None);
    const bool left = level.wind == Wind::Left;
    // A left wind pushes to the right, hence the positive offset.
    const float push = left ? 100 * u() : -100 * u();
    auto offset = [&] { return game()->windLeftOffset() + game()->windRightOffset(); };
    // The stage has run one frame since creation.
    stage().advance(level.windFrom - 0.1f);
    EXPECT_EQ(offset(), 0) << "blowing before " << level.windFrom;
    // Steps from 0.1 s before the start to 0.1 s after it. Adding the window's length later lands
    // 0.1 s past the end: for level 5 the checks fall at about 39.9, 40.1 and 50.1 s.
    stage().advance(0.2f);
    EXPECT_FLOAT_EQ(offset(), push);
    EXPECT_TRUE(game()->windParticle(left ? 0 : 2)->isActive());
    EXPECT_TRUE(game()->windParticle(left ? 1 : 3)->isActive());
    stage().advance(level.windUntil - level.windFrom);
    EXPECT_EQ(offset(), 0) << "still blowing after " << level.windUntil;
    EXPECT_FALSE(game()->windParticle(left ? 0 : 2)->isActive());
}

// Starts at 5, the first level with wind; a lower one would stop at the assertion that there is
// any.
INSTANTIATE_TEST_SUITE_P(Levels, WindTimes, testing::Values(5, 6, 7, 8, 9, 10, 11, 12));

// Takes level 4, the last row with Wind::None, and reads the offsets and all four particle systems
// once, 59 s into the game.
TEST_F(RabbitLevels, NoWindBeforeLevelFive) {
    start({.level = 4});
    stage().advance(59);
    EXPECT_EQ(game()->windLeftOffset() + game()->windRightOffset(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(game()->windParticle(i)->isActive());
}

}  // namespace
}  // namespace rabbittest
