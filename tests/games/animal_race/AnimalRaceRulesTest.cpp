// The race's numbers on their own: travel time by level, the wave layouts, the opponents' start
// speeds, the child's speed after each button, the meter, the finish and the voice stages.

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "games/animal_race/AnimalRaceRules.h"
#include "platform/base/Random.h"

namespace {

using Rules = AnimalRaceRules;

// Checks the race's arithmetic and random draws as plain functions, with no scene or stage. Tests
// that draw seed the shared random generator first, so a failing draw comes back on the next run.
// Rules that may refuse a change return an optional, where nullopt means the speed or voice stage
// stays as it is. The tables of cases sit mostly on the edges, where a rule switches from one
// answer to another.
TEST(AnimalRaceRules, TravelTimeShrinksWithTheLevelAndStaysPositive) {
    EXPECT_FLOAT_EQ(Rules::travelTime(1), 5.0f);
    EXPECT_FLOAT_EQ(Rules::travelTime(2), static_cast<float>(5 / 1.01));
    // The expected values fit 5 / (1 + (level - 1) / 100): level 100 divides by 1.99. Such a
    // quotient shrinks with the level but cannot reach zero.
    EXPECT_FLOAT_EQ(Rules::travelTime(100), static_cast<float>(5 / 1.99));
    float before = Rules::travelTime(1);
    for (int level : {2, 3, 10, 100, 1000, 100000}) {
        const float now = Rules::travelTime(level);
        EXPECT_LT(now, before) << "level " << level;
        EXPECT_GT(now, 0) << "level " << level;
        before = now;
    }
}

TEST(AnimalRaceRules, LayoutsComeFromTheLevelsRangeAndNeverRepeat) {
    struct Case {
        int level, first, last;
    };
    // Both ends of the level groups are tried: 1 and 3, 4 and 7, 8 and 15, then 16 and a far
    // higher level. The layout ranges include both their ends and overlap.
    for (const Case c : {Case{1, 0, 5}, Case{3, 0, 5}, Case{4, 5, 11}, Case{7, 5, 11}, Case{8, 7, 16}, Case{15, 7, 16},
                         Case{16, 6, 19}, Case{250, 6, 19}}) {
        platform::Random::seed(static_cast<std::uint32_t>(c.level));
        std::set<int> seen;
        // Starts at 0 as a race does, then feeds each draw back in as the layout to avoid.
        int last = 0;
        for (int wave = 0; wave < 400; ++wave) {
            const int k = Rules::drawLayout(c.level, last);
            EXPECT_NE(k, last) << "level " << c.level << " wave " << wave;
            EXPECT_GE(k, c.first);
            EXPECT_LE(k, c.last);
            seen.insert(k);
            last = k;
        }
        // Layout 0 can come only after another layout, never first.
        EXPECT_EQ(static_cast<int>(seen.size()), c.last - c.first + 1) << "level " << c.level;
    }
}

TEST(AnimalRaceRules, TheLayoutTableSendsTheKindsOfEachSlot) {
    const auto& table = Rules::layouts();
    EXPECT_EQ(table[0], (Rules::Layout{Rules::kNone, Rules::kUp, Rules::kNone}));
    EXPECT_EQ(table[9], (Rules::Layout{Rules::kDown, Rules::k2X, Rules::kUp}));
    EXPECT_EQ(table[11], (Rules::Layout{Rules::kNone, Rules::kFreezeSelf, Rules::kNone}));
    EXPECT_EQ(table[19], (Rules::Layout{Rules::kFreezeSelf, Rules::kFreezeOthers, Rules::k2X}));
    // Each kind has a range of tags of its own.
    std::set<int> firsts;
    // Two kinds sharing a first tag would collapse in the set and leave fewer than five values.
    // The set does not say which kind owns which range.
    for (int kind = 1; kind <= Rules::kKinds; ++kind) firsts.insert(Rules::firstTag(kind));
    EXPECT_EQ(firsts, (std::set<int>{10000, 20000, 30000, 40000, 50000}));
}

TEST(AnimalRaceRules, DrawSlotsAreAnOrderOfOneToFourWithTheFifthEmpty) {
    std::set<std::array<int, 5>> orders;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        platform::Random::seed(seed);
        const std::array<int, 5> slots = Rules::drawSlots();
        EXPECT_EQ(slots[4], 0) << "seed " << seed;
        std::array<int, 4> firstFour{slots[0], slots[1], slots[2], slots[3]};
        // Sorting a copy shows that 1 to 4 each appear once, while the set below keeps the order
        // as drawn.
        std::sort(firstFour.begin(), firstFour.end());
        EXPECT_EQ(firstFour, (std::array<int, 4>{1, 2, 3, 4})) << "seed " << seed;
        orders.insert(slots);
    }
    // Four values have 24 orders; 200 seeds must give more than half of them, which a fixed order
    // or a mere rotation would not.
    EXPECT_GT(orders.size(), 12u) << "the order is drawn";
}

TEST(AnimalRaceRules, OpponentsGetTheSpeedsOfTheirSlotsAndTheChildKeepsItsOwn) {
    // Slot values 1, 2, 3 and 4 stand for 1.5, 2.5, 2.0 and 0.0, and 0 for 1.0. With these slots
    // animal 1 gets 2.0 and animal 3 gets 0.0.
    const std::array<int, 5> slots{3, 1, 4, 2, 0};
    struct Case {
        int user;
        std::array<float, 5> speeds;
    };
    for (const Case& c : {Case{5, {2.0f, 1.5f, 0.0f, 2.5f, 7.0f}}, Case{1, {7.0f, 1.5f, 0.0f, 2.5f, 1.0f}},
                          Case{3, {2.0f, 1.5f, 7.0f, 2.5f, 1.0f}}}) {
        // No slot gives 7, so a 7 left afterwards shows an entry that was not written. That must
        // be the child's and no other.
        float speeds[5] = {7, 7, 7, 7, 7};
        Rules::giveStartSpeeds(c.user, slots, speeds);
        for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(speeds[i], c.speeds[static_cast<std::size_t>(i)]) << "user " << c.user << " animal " << i + 1;
    }
}

TEST(AnimalRaceRules, TheChildsSpeedAfterEachButton) {
    struct Case {
        const char* what;
        std::optional<float> (*rule)(float);
        float before;
        std::optional<float> after;
    };
    // A refusal differs from a result equal to the old speed, so the optional itself is compared.
    // The slow-down works above 1 and may go below zero: 1.5 becomes -0.5.
    const Case cases[] = {
        {"up", Rules::speedAfterUp, 0, 1},           {"up", Rules::speedAfterUp, 9, 10},
        {"up", Rules::speedAfterUp, 10, std::nullopt}, {"up", Rules::speedAfterUp, -1, std::nullopt},
        {"down", Rules::speedAfterDown, 1, 0},       {"down", Rules::speedAfterDown, 5, 3},
        {"down", Rules::speedAfterDown, 0.5f, std::nullopt}, {"down", Rules::speedAfterDown, -1, std::nullopt},
        {"2X", Rules::speedAfter2X, 8, 10},          {"2X", Rules::speedAfter2X, 9, std::nullopt},
        {"2X", Rules::speedAfter2X, -1, 1},          {"slow-down", Rules::speedAfterSlowDown, 3, 1},
        {"slow-down", Rules::speedAfterSlowDown, 1, std::nullopt}, {"slow-down", Rules::speedAfterSlowDown, 1.5f, -0.5f},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule(c.before), c.after) << c.what << " at " << c.before;
    EXPECT_FLOAT_EQ(Rules::speedAfterFreezeSelf(0), -1);
}

TEST(AnimalRaceRules, TheMeterShowsFiveSegmentsAWholeSpeed) {
    struct Case {
        float s;
        int segments;
    };
    // Fractions are dropped before multiplying by five: 2.5 counts as 2 and shows 10. Speeds below
    // 1 show none, and 12 is held at the full 50.
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{0.5f, 0}, Case{1, 5}, Case{2.5f, 10}, Case{10, 50}, Case{12, 50}})
        EXPECT_EQ(Rules::segmentsFor(c.s), c.segments) << "speed " << c.s;
    // NaN compares false with every bound and has no defined conversion to int, so it needs an
    // answer of its own.
    EXPECT_EQ(Rules::segmentsFor(std::nanf("")), 0);
}

TEST(AnimalRaceRules, MarkersStopAtTheFlagAndTheLowestNumberWinsATie) {
    // A step takes the speed off x and stops at 130: 135 - 10 would be 125 and becomes 130. A
    // negative speed moves the marker back, from 200 to 201.
    EXPECT_FLOAT_EQ(Rules::markerTarget(365, 10), 355);
    EXPECT_FLOAT_EQ(Rules::markerTarget(135, 10), 130);
    EXPECT_FLOAT_EQ(Rules::markerTarget(200, -1), 201);
    // 0 means that no marker is at the flag yet; 131 is still short of it. With animals 2 and 5
    // both at 130 the answer is 2.
    EXPECT_EQ(Rules::winner({365, 365, 365, 365, 365}), 0);
    EXPECT_EQ(Rules::winner({131, 365, 365, 365, 365}), 0);
    EXPECT_EQ(Rules::winner({365, 365, 130, 365, 365}), 3);
    EXPECT_EQ(Rules::winner({365, 130, 365, 365, 130}), 2);
    // The next animal wraps round from 5 to 1.
    EXPECT_EQ(Rules::nextAnimal(5), 1);
    EXPECT_EQ(Rules::nextAnimal(2), 3);
}

TEST(AnimalRaceRules, VoicesComeOnceAtEachThirtyUnitsInTurn) {
    struct Case {
        float x;
        int stage;
        std::optional<int> next;
    };
    // Stage n + 1 comes once x is below 330 - 30n, so 330 itself gives nothing and 329 gives stage
    // 1. At 299 stage 1 moves to 2 but stage 0 gets nothing: a stage answers within its own 30
    // units and is not made up for later.
    const Case cases[] = {
        {365, 0, std::nullopt}, {330, 0, std::nullopt}, {329, 0, 1}, {329, 1, std::nullopt}, {299, 1, 2},
        {299, 0, std::nullopt}, {269, 2, 3}, {239, 3, 4}, {209, 4, 5}, {179, 5, 6}, {149, 6, 7}, {130, 7, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Rules::voiceStageAt(c.x, c.stage), c.next) << "x " << c.x << " stage " << c.stage;
}

}  // namespace
