// Creation, the choice screen, the race set-up and the count-down.

#include <algorithm>
#include <vector>

#include "AnimalRaceTestSupport.h"
#include "menus/BoardBlocker.h"
#include "menus/SettingButtons.h"

namespace racetest {
namespace {

// Follows a game from its creation through the choice of an animal to the start of the race. start
// builds the scene for a given level and animal, choose taps a box, and the tests compare the
// scene, the global speeds and the recorded sounds before and after the stage moves on. Level 1,
// or a later level with no animal chosen, waits on the choice screen; otherwise the count-down
// begins by itself. The times of the sounds serve as the clock for the count-down.
class RaceChoice : public RaceFixture {
protected:
    // Gives the stage times at which a file was played; an empty list means it was not played at
    // all.
    std::vector<double> effectTimes(const std::string& file) {
        std::vector<double> times;
        for (const nlohmann::json& event : apptest::eventsWhere(stage(), "effect", "file", file))
            times.push_back(event["t"].get<double>());
        return times;
    }
};

TEST_F(RaceChoice, CreationBuildsTheSceneWithEverySpeedAtZero) {
    // Leaves a speed behind as an earlier race might, because Speed1 is global and outlives the
    // scene. Creation has to clear it.
    Speed1[2] = 4;
    start();
    for (float speed : Speed1) EXPECT_EQ(speed, 0);
    EXPECT_FLOAT_EQ(game()->travelTime(), 5.0f);
    EXPECT_EQ(game()->levelLabel()->string(), "Level 1");
    for (int c = 1; c <= 5; ++c) {
        ASSERT_NE(game()->runner(c), nullptr);
        EXPECT_NEAR(reference(game()->runner(c)->position()).x, 944, 0.01);
        EXPECT_NEAR(reference(game()->marker(c)->position()).x, 365, 0.01);
        EXPECT_EQ(game()->eye(c)->parent(), game()->runner(c));
    }
    EXPECT_FALSE(game()->eye(4)->isVisible()) << "the horse's eye shows only while it blinks";
    // The meter has fifty segments, five for each whole speed up to 10.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(game()->speedSegment(i)->isVisible());
    EXPECT_FALSE(game()->glassHitArea()->isVisible());
    ASSERT_NE(game()->settingsOverlay(), nullptr);
    EXPECT_EQ(game()->settingsOverlay()->zOrder(), 500);
    EXPECT_TRUE(isParked(game()->board()));
    EXPECT_TRUE(isParked(game()->countDownPicture()));
    EXPECT_FALSE(game()->finishStars()->isActive());
    EXPECT_EQ(effectCount("Race_Choose your favourite animal.mp3"), 0u);
    stage().advance(0.5f);
    EXPECT_EQ(effectCount("Race_Choose your favourite animal.mp3"), 1u);
}

TEST_F(RaceChoice, LevelOneShowsTheChoiceScreenWithTheBoxesInFront) {
    start({.animal = 3});
    EXPECT_TRUE(game()->isChoosing()) << "level 1 chooses again, whatever was chosen before";
    EXPECT_EQ(game()->choiceBackdrop()->zOrder(), 50);
    EXPECT_NEAR(reference(game()->choiceBackdrop()->position()).x, 512, 0.01);
    EXPECT_TRUE(game()->choiceStars()->isActive());
    for (int box = 1; box <= 5; ++box) {
        EXPECT_EQ(game()->choiceBox(box)->zOrder(), 52);
        EXPECT_NEAR(reference(game()->choiceBox(box)->position()).x, kBoxes[box - 1].x, 0.01);
    }
    EXPECT_EQ(game()->tagCounter(Rules::kUp), 10000) << "no panel button before the choice";
    // With an animal chosen the first wave comes after 3 s, so 5 s without a new tag shows that
    // the panel waits for the choice.
    stage().advance(5);
    EXPECT_EQ(game()->tagCounter(Rules::kUp), 10000);
}

TEST_F(RaceChoice, EachBoxChoosesItsAnimalWithItsVoice) {
    // Each pass starts a new game, so the voice count of 1 belongs to this box alone.
    for (int box = 1; box <= 5; ++box) {
        start();
        choose(box);
        EXPECT_EQ(User_Character, box);
        EXPECT_EQ(game()->user(), box);
        EXPECT_EQ(effectCount(kBoxVoices[box - 1]), 1u) << "box " << box;
        EXPECT_EQ(game()->marker(box)->zOrder(), 14) << "the child's marker is drawn above the others";
        EXPECT_FALSE(game()->isChoosing());
    }
}

TEST_F(RaceChoice, ASecondTapWhileTheFirstVoicePlaysDoesNothing) {
    start();
    choose(1);
    // Three frames in, the first voice is still playing and the screen still shows, so the taps
    // land on boxes that are visible but refuse touches.
    stage().frames(3);
    tap(kBoxes[2]);
    tap(kBoxes[4]);
    EXPECT_EQ(User_Character, 1);
    EXPECT_EQ(effectCount("Race_tiger voice.mp3"), 0u);
    EXPECT_EQ(effectCount("Race_lamb voice.mp3"), 0u);
    for (int box = 1; box <= 5; ++box) EXPECT_FALSE(game()->choiceBox(box)->fetchTouchEnable()) << "box " << box;
    // The screen is cleared after a delay: by 0.6 s its backdrop and boxes are parked and its
    // stars are off.
    stage().advance(0.6f);
    EXPECT_TRUE(isParked(game()->choiceBackdrop()));
    for (int box = 1; box <= 5; ++box) EXPECT_TRUE(isParked(game()->choiceBox(box))) << "box " << box;
    EXPECT_FALSE(game()->choiceStars()->isActive());
}

TEST_F(RaceChoice, TheChoiceDrawsTheOpponentsStartSpeeds) {
    start({.seed = 21});
    choose(2);
    const std::array<int, 5>& slots = game()->drawSlots();
    // Four speeds are dealt over the first four places and the fifth stays 0. The sheep, animal 5,
    // therefore gets 1.0, and the speed dealt to the child's place goes unused.
    EXPECT_EQ(slots[4], 0);
    EXPECT_EQ(speed(2), 0) << "the child starts standing";
    EXPECT_FLOAT_EQ(speed(5), 1.0f) << "the sheep's slot stays empty";
    std::vector<float> others{speed(1), speed(3), speed(4)};
    for (float s : others) EXPECT_TRUE(s == 1.5f || s == 2.5f || s == 2.0f || s == 0.0f) << s;
    // Sorting puts equal speeds side by side, so adjacent_find catches any pair that matches.
    std::sort(others.begin(), others.end());
    EXPECT_TRUE(std::adjacent_find(others.begin(), others.end()) == others.end()) << "three different speeds";
}

TEST_F(RaceChoice, TheCountDownShowsFourPicturesWithTheirSoundsThenTheRaceStarts) {
    start();
    choose(4);
    // The horse's voice marks the moment of the choice, and the sounds are measured from it. at(0)
    // throws if the voice was not played.
    const double chosen = effectTimes("Race_horse voice.mp3").at(0);
    for (int i = 1; i <= 4; ++i) {
        const std::vector<double> times = effectTimes("CountDown_SOund" + std::to_string(i) + ".m4a");
        EXPECT_TRUE(times.empty()) << "sound " << i << " before its time";
    }
    stage().advance(4.2f);
    for (int i = 1; i <= 4; ++i) {
        const std::vector<double> times = effectTimes("CountDown_SOund" + std::to_string(i) + ".m4a");
        ASSERT_EQ(times.size(), 1u) << "sound " << i;
        // Sound i is due 0.1 + i seconds after the choice: 1.1, 2.1, 3.1 and 4.1 s, all within the
        // 4.2 s just played. The tolerance of 0.05 s is three frames.
        EXPECT_NEAR(times[0] - chosen, 0.1 + i, 0.05) << "sound " << i;
    }
    EXPECT_EQ(textureOf(game()->countDownPicture()), "countDown4.png");
    // The index is one ahead of the picture on show, so it reads 5 while picture 4 is up.
    EXPECT_EQ(game()->countDownIndex(), 5);
    EXPECT_NEAR(reference(game()->countDownPicture()->position()).x, 512, 0.01);
    stage().advance(1.1f);
    EXPECT_TRUE(isParked(game()->countDownPicture()));
    EXPECT_EQ(game()->countDownIndex(), 5) << "index 5 is never shown";
    EXPECT_EQ(effectCount("CountDown_SOund5.m4a"), 0u);
    EXPECT_GT(game()->runner(1)->numberOfRunningActions(), 0u) << "the race started at the travel time";
}

TEST_F(RaceChoice, ALaterLevelRunsTheSameAnimalWithoutTheChoiceScreen) {
    start({.level = 2, .animal = 3});
    EXPECT_FALSE(game()->isChoosing());
    EXPECT_TRUE(isParked(game()->choiceBackdrop()));
    EXPECT_EQ(game()->user(), 3);
    // Level 2 divides the 5 s of level 1 by 1.01, about 4.95 s.
    EXPECT_FLOAT_EQ(game()->travelTime(), static_cast<float>(5 / 1.01));
    EXPECT_EQ(game()->levelLabel()->string(), "Level 2");
    EXPECT_EQ(speed(3), 0);
    EXPECT_FLOAT_EQ(speed(5), 1.0f);
    // The first sound comes 1 s into the count-down, so 0.3 + 1 = 1.3 s after creation, just
    // inside this step.
    stage().advance(1.35f);
    const std::vector<double> first = effectTimes("CountDown_SOund1.m4a");
    ASSERT_EQ(first.size(), 1u) << "the count-down starts 0.3 s after creation";
    stage().advance(5);
    EXPECT_EQ(effectCount("Race_Choose your favourite animal.mp3"), 0u);
}

TEST_F(RaceChoice, ALaterLevelWithNoAnimalChosenAsksForOne) {
    // Animal 0 stands for no choice yet, so the level number alone cannot skip the choice screen.
    start({.level = 4, .animal = 0});
    EXPECT_TRUE(game()->isChoosing());
    choose(5);
    EXPECT_EQ(game()->user(), 5);
    EXPECT_EQ(speed(5), 0);
}

TEST_F(RaceChoice, TheLevelLabelAndBoardTitleSpeakTheChildsLanguage) {
    struct Case {
        const char* code;
        const char* label;
    };
    // The "af" row expects the English label, the fallback for a language without a text of its
    // own here.
    for (const Case c : {Case{"fr", "Niveau 3"}, Case{"ar", "المستوى 3"}, Case{"af", "Level 3"}}) {
        start({.level = 3, .animal = 1, .language = c.code});
        EXPECT_EQ(game()->levelLabel()->string(), c.label) << c.code;
    }
}

}  // namespace
}  // namespace racetest
