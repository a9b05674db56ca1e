// The kick table: which row a direction picks, at the rows' boundaries, and how a swipe's direction
// is measured.

#include <gtest/gtest.h>

#include "FootballTestSupport.h"

namespace footballtest {
namespace {

// Pairs a direction in degrees with the row of the kick table it must pick. The same type serves
// two routes: the table tests ask rowFor() directly, while SwipeDirection sends a real swipe
// through the game and reads the row it chose. Row 0 means that no row holds the angle.
struct AngleCase {
    float angle;
    int row;
};

TEST(FootballKickTable, EachDirectionPicksTheFirstRowThatHoldsIt) {
    const AngleCase cases[] = {
        {0, 1},      {10, 1},     {10.01f, 2}, {15, 2},     {20, 3},     {25, 4},     {25.01f, 5}, {34.99f, 5},
        {35, 6},     {44.99f, 7}, {45, 8},     {60, 11},    {75, 14},    {89.99f, 16}, {90, 17},   {110, 21},
        {124.99f, 23}, {125, 24}, {134.99f, 24}, {135, 25}, {145, 26},   {164.99f, 26}, {165, 27}, {189.99f, 27},
        {190, 28},   {269.99f, 28}, {270, 29}, {359.99f, 29}, {360, 29},
        // Outside [0, 360]: no row.
        {-0.01f, 0}, {360.01f, 0}};
    // Edges are not alike: 10 and 25 still belong to the lower row, while 35, 45 and 90 open the
    // next one. The pairs around each edge pin down which side it falls on.
    for (const AngleCase& c : cases) EXPECT_EQ(FootballKick::rowFor(c.angle), c.row) << c.angle << " degrees";
}

TEST(FootballKickTable, EveryDirectionHasARowAndOnlyKicksTowardsTheGoalAreJudged) {
    int previous = 1;
    // Quarters of a degree are exact in a float, so the 1441 samples carry no rounding. A row may
    // repeat or rise by one; together with the end at 29, this shows that the walk skipped none.
    for (int quarter = 0; quarter <= 360 * 4; ++quarter) {
        const float angle = static_cast<float>(quarter) / 4;
        const int row = FootballKick::rowFor(angle);
        ASSERT_GE(row, previous) << angle << " degrees: the rows follow the directions round";
        ASSERT_LE(row, previous + 1) << angle << " degrees: a row was skipped";
        previous = row;
    }
    EXPECT_EQ(previous, 29);
    for (int row = 1; row <= 29; ++row) {
        const FootballKick& kick = FootballKick::row(row);
        EXPECT_EQ(kick.judged, row <= 24) << "row " << row;
        // The way back must undo the dive exactly: a dive turned by 30 needs -30, or the tilt
        // would add up from kick to kick.
        EXPECT_EQ(kick.returnRotation, -kick.dive.rotateBy) << "row " << row << " leaves the keeper tilted";
        EXPECT_GE(kick.hopCount, 1u);
        EXPECT_LE(kick.hopCount, FootballKick::kMaxHops);
    }
}

// The table has no row below 0, so negative angles gain 360: -90 becomes 270 and -0.5 becomes
// 359.5. Angles from 0 to 180 stay as they are.
TEST(FootballKickTable, AnglesBelowZeroAreTurnedOnceRound) {
    const std::pair<float, float> cases[] = {{-180, 180}, {-90, 270}, {-0.5f, 359.5f}, {0, 0}, {90, 90}, {180, 180}};
    for (auto [angle, normal] : cases)
        EXPECT_FLOAT_EQ(football::changingAngleAccordingToCoordinateSystem1({}, {}, angle), normal) << angle;
}

class SwipeDirection : public FootballFixture, public testing::WithParamInterface<AngleCase> {};

// The direction is taken in the window's points from the penalty spot, which is not the reference
// grid's: just either side of a boundary the rows differ.
TEST_P(SwipeDirection, TheLiftPointPicksTheRow) {
    start();
    waitForTouch();
    // The lift point is 120 points from the spot, where 0.3 degrees is about 0.6 of a point: close
    // to the boundary, yet clear of rounding.
    kickAt(GetParam().angle);
    EXPECT_EQ(game()->lastKickRow(), GetParam().row);
    EXPECT_EQ(effectCount("kick.ogg"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, SwipeDirection,
                         testing::Values(AngleCase{5, 1}, AngleCase{10.3f, 2}, AngleCase{34.7f, 5}, AngleCase{35.3f, 6},
                                         AngleCase{89.7f, 16}, AngleCase{90.3f, 17}, AngleCase{134.7f, 24},
                                         AngleCase{135.3f, 25}, AngleCase{200, 28}, AngleCase{269.7f, 28},
                                         AngleCase{270.3f, 29}, AngleCase{350, 29}),
                         [](const testing::TestParamInfo<AngleCase>& info) {
                             // Test names may not hold a decimal point, so the angle is given in
                             // tenths: 5 becomes At50.
                             return "At" + std::to_string(static_cast<int>(info.param.angle * 10));
                         });

}  // namespace
}  // namespace footballtest
