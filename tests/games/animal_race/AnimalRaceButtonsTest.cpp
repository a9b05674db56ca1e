// The conveyor of panel buttons, tapped behind the glass: what each button does to the speeds, the
// meter and the runners, and the freezes.

#include "AnimalRaceTestSupport.h"

namespace racetest {
namespace {

// Level 16 and above send every kind of button.
constexpr int kAllKinds = 16;

// Plays the panel during a race and checks what a tapped button does to the child's speed, the
// meter, the runners and the markers. A test starts a race, then tapButton waits for a button of
// the wanted kind, up to a limit in seconds, and taps it; a hook passed to it can set the child's
// speed or note the button ahead of the tap. After that the tests step the stage by seconds or by
// frames, because the slow-down and both freezes are judged by when they end.
class RaceButtons : public RaceFixture {};

TEST_F(RaceButtons, WavesSlideFromTheRightAndEachKindCountsItsTags) {
    startRaceAt(1, 1);
    // The first wave came 3 s after the choice.
    const int ups = game()->tagCounter(Rules::kUp) - 10000;
    // The counters start at the first tag of their kind, 10000 and 20000, so the difference is the
    // number of buttons sent so far.
    const int downs = game()->tagCounter(Rules::kDown) - 20000;
    EXPECT_GT(ups + downs, 0);
    // The last layout starts as 0 and a draw does not repeat the last one, so the first wave
    // cannot be layout 0.
    EXPECT_NE(game()->lastLayout(), 0);
    const Rules::Layout& layout = Rules::layouts()[static_cast<std::size_t>(game()->lastLayout())];
    for (int slot = 0; slot < 3; ++slot) {
        const int kind = layout[static_cast<std::size_t>(slot)];
        // An empty slot has no button to look up by its tag.
        if (kind == Rules::kNone) continue;
        platform::Node* button = game()->bottomPanel()->childByTag(game()->slotTags()[static_cast<std::size_t>(slot)]);
        ASSERT_NE(button, nullptr) << "slot " << slot;
        EXPECT_EQ(button->zOrder(), 5);
        EXPECT_LT(reference(button->position()).x, 1300 + 100 * slot) << "sliding left";
    }
    // A button that passed is hidden and parked, never removed.
    stage().advance(game()->travelTime() + 0.1f);
    // The first button of a kind carries the kind's first tag. The first wave may hold no up, in
    // which case the first down is looked up instead.
    platform::Node* first = game()->bottomPanel()->childByTag(ups > 0 ? 10000 : 20000);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(isParked(first));
}

TEST_F(RaceButtons, EachButtonChangesTheChildsSpeedAndTheMeter) {
    struct Case {
        int kind;
        float before;
        float after;
    };
    // Rows with equal before and after are refusals: an up at 10 or at -1, a down at 0.5, a 2X at
    // 9, where two more would pass 10. A down takes one off at 1 but two at 4.
    const Case cases[] = {
        {Rules::kUp, 0, 1},         {Rules::kUp, 9, 10},        {Rules::kUp, 10, 10},       {Rules::kUp, -1, -1},
        {Rules::kDown, 1, 0},       {Rules::kDown, 4, 2},       {Rules::kDown, 0.5f, 0.5f}, {Rules::k2X, 8, 10},
        {Rules::k2X, 9, 9},         {Rules::k2X, -1, 1},        {Rules::kFreezeSelf, 0, -1}, {Rules::kFreezeSelf, 3, 2},
    };
    for (const Case& c : cases) {
        // A new race for each row keeps freezes, slow-downs and the count of tap sounds from one
        // row out of the next.
        startRaceAt(kAllKinds, 2);
        ASSERT_TRUE(tapButton(c.kind, 60, [&] { userSpeed() = c.before; })) << "no button of kind " << c.kind;
        EXPECT_FLOAT_EQ(userSpeed(), c.after) << "kind " << c.kind << " from " << c.before;
        // The tap sound is expected once in the refused rows too, so it does not depend on the
        // speed changing.
        EXPECT_EQ(effectCount("Main_other button.mp3"), 1u);
        // The meter follows every change of the speed (a freeze leaves it for the 5 s).
        if (c.kind != Rules::kFreezeSelf && c.after != c.before) {
            // Refused rows are skipped because the test wrote the speed directly; the meter was
            // not told of it and may still show the earlier value.
            EXPECT_EQ(game()->visibleSegments(), Rules::segmentsFor(c.after)) << "kind " << c.kind << " from " << c.before;
        }
    }
}

TEST_F(RaceButtons, TheMeterShowsNoSegmentAfterADownToZero) {
    startRaceAt(1, 1);
    // The up takes the speed from 0 to 1, worth five segments, and the down takes it back to 0.
    ASSERT_TRUE(tapButton(Rules::kUp));
    EXPECT_EQ(game()->visibleSegments(), 5);
    ASSERT_TRUE(tapButton(Rules::kDown));
    EXPECT_EQ(userSpeed(), 0);
    EXPECT_EQ(game()->visibleSegments(), 0);
}

TEST_F(RaceButtons, AUsedButtonActsOnceUntilAnotherHasActed) {
    startRaceAt(1, 3);
    platform::Node* button = nullptr;
    // The button is noted before the tap, since the tap hides it and a search of the glass could
    // then miss it.
    ASSERT_TRUE(tapButton(Rules::kUp, 60, [&] { button = buttonInGlass(Rules::kUp); }));
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(userSpeed(), 1);
    const platform::Rect box = button->boundingBox();
    // The tap lands on the middle of the hidden button's box, converted back to the reference
    // units tap works in.
    tap(reference({box.midX(), box.midY()}));
    EXPECT_EQ(userSpeed(), 1) << "the last used button is refused";
    EXPECT_EQ(game()->lastUsedTag(), button->tag());
}

TEST_F(RaceButtons, AnUpStartsTheChildsRunnerAndTheSlowDown) {
    startRaceAt(1, 1);
    const float startX = game()->runner(1)->positionX();
    // From 2 the up gives 3 and the slow-down leaves 1, the value at which a further slow-down is
    // refused.
    userSpeed() = 2;
    ASSERT_TRUE(tapButton(Rules::kUp));
    EXPECT_EQ(userSpeed(), 3);
    EXPECT_TRUE(game()->isUserRunStarted());
    stage().advance(1);
    // Runners go from right to left, so progress is a falling x.
    EXPECT_LT(game()->runner(1)->positionX(), startX);
    // Five seconds after the up the slow-down takes two off.
    stage().advance(4.05f);
    EXPECT_EQ(userSpeed(), 1);
    stage().advance(5);
    EXPECT_EQ(userSpeed(), 1) << "no slow-down at 1";
}

// The child's runner stands in the middle once it got there, so a run cycle is the only action it
// can have.
TEST_F(RaceButtons, AtSpeedZeroOrBelowTheRunnerStopsItsRunCycleAndKeepsItsPicture) {
    struct Case {
        const char* what;
        int kind;
        float before;
        float after;
        float wait;  // the freeze's up comes 5 s later
    };
    for (const Case& c : {Case{"down to 0", Rules::kDown, 1, 0, 0.2f}, Case{"freeze at 0", Rules::kFreezeSelf, 0, -1, 5.2f}}) {
        startRaceAt(kAllKinds, 1);
        // An up has to start the run cycle first; otherwise there would be nothing for the tested
        // button to stop.
        ASSERT_TRUE(tapButton(Rules::kUp)) << c.what;
        // Holds the speed at 10 until the runner reaches the middle at 512, for 6 s at most.
        for (int frame = 0; frame < 6 * 60 && game()->runner(1)->positionX() > 512 * u(); ++frame) {
            userSpeed() = 10;
            stage().frame();
        }
        // Lets the move to the middle end, so that the one action left is the run cycle.
        stage().advance(0.2f);
        ASSERT_EQ(game()->runner(1)->numberOfRunningActions(), 1u) << c.what << ": its run cycle";
        ASSERT_TRUE(tapButton(c.kind, 60, [&] { userSpeed() = c.before; })) << c.what;
        // The freeze case waits past 5 s, when the lost point has come back: 0 becomes -1, then 0
        // again, and the runner must still stand.
        stage().advance(c.wait);
        EXPECT_EQ(userSpeed(), c.after) << c.what;
        EXPECT_EQ(game()->runner(1)->numberOfRunningActions(), 0u) << c.what;
        const std::string picture = textureOf(game()->runner(1));
        stage().advance(1);
        EXPECT_EQ(textureOf(game()->runner(1)), picture) << c.what;
    }
}

TEST_F(RaceButtons, AFreezeSelfStopsTheChildAndTheSceneryForFiveSeconds) {
    startRaceAt(kAllKinds, 2);
    ASSERT_TRUE(tapButton(Rules::kFreezeSelf, 60, [&] { userSpeed() = 4; }));
    EXPECT_EQ(userSpeed(), 3);
    // Taken right after the tap as the reference for standing still. The next check comes at 4.8
    // s, inside the freeze, and the one after it at 5.2 s, past its end.
    const float strip = game()->strip(0)->positionX();
    const float marker = game()->markerPlaces()[1];
    stage().advance(4.8f);
    EXPECT_FLOAT_EQ(game()->strip(0)->positionX(), strip) << "the scenery stands";
    EXPECT_FLOAT_EQ(game()->markerPlaces()[1], marker) << "the child's marker stands";
    stage().advance(0.4f);
    EXPECT_EQ(userSpeed(), 4) << "the lost point comes back";
    EXPECT_FALSE(game()->isSelfFrozen());
    stage().advance(0.5f);
    EXPECT_GT(game()->strip(0)->positionX(), strip) << "the scenery moves again";
}

TEST_F(RaceButtons, ASecondFreezeSelfTakesAnotherPointButOnlyOneComesBack) {
    startRaceAt(kAllKinds, 4, 9);
    ASSERT_TRUE(tapButton(Rules::kFreezeSelf, 60, [&] { userSpeed() = 6; }));
    // The 4.5 s limit makes the second tap fall within the first freeze. The speed goes 6, 5, 4,
    // and after both 5 s spans have passed it is 5, not 6.
    ASSERT_TRUE(tapButton(Rules::kFreezeSelf, 4.5f)) << "no second freeze-self within the freeze";
    EXPECT_EQ(userSpeed(), 4);
    stage().advance(5.1f);
    EXPECT_EQ(userSpeed(), 5);
}

TEST_F(RaceButtons, AFreezeOthersHoldsTheOpponentsForFiveSecondsFromTheFirst) {
    startRaceAt(kAllKinds, 3);
    ASSERT_TRUE(tapButton(Rules::kFreezeOthers));
    EXPECT_TRUE(game()->isOthersFrozen());
    const float speedOfDeer = speed(1);
    // Frames since the first touch-down: its own tap lasts two.
    int since = 2;
    stage().advance(1);
    since += 60;
    ASSERT_TRUE(tapButton(Rules::kFreezeOthers, 3)) << "no second freeze-others within the freeze";
    // framesWaited is how long the last tapButton waited for its button; the two frames of the tap
    // itself are added.
    since += framesWaited() + 2;
    // Moves to frame 294 after the first touch, six short of 5 s. At most 2 + 60 + 180 + 2 = 244
    // frames have gone by, so the count stays positive. Twelve more frames reach 306, past the end
    // of the first freeze.
    stage().frames(5 * 60 - 6 - since);
    EXPECT_TRUE(game()->isOthersFrozen());
    EXPECT_EQ(speed(1), speedOfDeer) << "no acceleration while frozen";
    stage().frames(12);
    EXPECT_FALSE(game()->isOthersFrozen()) << "the second freeze does not postpone the restart";
}

TEST_F(RaceButtons, FrozenOpponentsMarkersStandStill) {
    startRaceAt(kAllKinds, 3);
    ASSERT_TRUE(tapButton(Rules::kFreezeOthers));
    const std::array<float, 5> held = game()->markerPlaces();
    stage().advance(4.5f);
    // Animal 3 is left out: it is the child's, and this freeze holds the opponents.
    for (int c : {1, 2, 4, 5})
        EXPECT_FLOAT_EQ(game()->markerPlaces()[static_cast<std::size_t>(c - 1)], held[static_cast<std::size_t>(c - 1)]) << "animal " << c;
}

TEST_F(RaceButtons, OpponentsAccelerateToTheirCapAndAZeroStartWaitsForTheFirst) {
    startRaceAt(1, 5, 3);
    // The start speeds are copied because acceleration changes the live ones as soon as time
    // passes.
    std::array<float, 5> start{};
    for (int c = 1; c <= 5; ++c) start[static_cast<std::size_t>(c - 1)] = speed(c);
    int zero = 0;
    for (int c = 1; c <= 4; ++c)
        if (start[static_cast<std::size_t>(c - 1)] == 0) zero = c;
    // Must stop the test here, as zero - 1 is used as an index below.
    ASSERT_NE(zero, 0) << "the sheep's four opponents share out 1.5, 2.5, 2.0 and 0.0";
    stage().advance(1.9f);
    EXPECT_FLOAT_EQ(game()->markerPlaces()[static_cast<std::size_t>(zero - 1)], 365) << "speed 0 leaves its marker";
    stage().advance(20);
    // After more than 20 s the opponents must sit exactly on a cap, 5.0 or 5.5; a speed still
    // climbing or past its cap fails.
    for (int c = 1; c <= 4; ++c) {
        const float s = speed(c);
        EXPECT_TRUE(s == 5.0f || s == 5.5f) << "animal " << c << " at " << s;
    }
}

}  // namespace
}  // namespace racetest
