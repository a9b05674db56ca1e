// The markers and the finish, the praise lock, both boards in their languages and the ways out.

#include "LionTestSupport.h"
#include "menus/SettingButtons.h"
#include "platform/scene/ParticleSystem.h"

namespace liontest {
namespace {

// Brings lion runs to a completed or failed end and checks the board that results, its captions
// and its buttons, along with the praise voices and the double ring. Instead of playing a whole
// level by hand, the tests move the lion, pots and rings to chosen places in reference units and
// let a few frames pass, so the game's own update makes the decision under test. The run's end is
// shared by the caption and button suites, which derive from this fixture. The level number is
// read from LION_LEVEL_NO, outside the game object, and so can be compared after a new scene has
// replaced the old one.
class LionBoard : public LionFixture {
protected:
    // Runs past the 100 m label by the 200 units the finish asks (fire cleared).
    float finishX() { return game()->markerLabel(9)->positionX() / u() + 200; }
    // Goes 5 units beyond the finish and gives the game one more frame to notice it. The assertion
    // leaves just this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    void runToTheFinish() {
        clearTheFire();
        runTo(finishX() + 5);
        stage().frame();
        ASSERT_TRUE(game()->isCompleted());
    }
    // Ends the run at the finish, or in the fire of a pot placed just ahead.
    void endTheRun(bool passed) {
        if (passed) {
            runToTheFinish();
            return;
        }
        // Other fire is removed first, so the pot placed here is the one that ends the run.
        // Nothing is asserted on this path; callers check that the board was built.
        clearTheFire();
        placePot(0, 300);
        stage().advance(0.6f);
    }
};

TEST_F(LionBoard, TheFinishWaitsForTheLandingAndShowsTheCompletedBoard) {
    start();
    clearTheFire();
    // A jump over the finish line: no completion until the lion is down.
    runTo(finishX() - 160);
    // Forward stays pressed during the whole jump, which carries the lion from 160 units before
    // the finish to beyond it while still in the air.
    press(kForward);
    stage().tap(kJump.x, kJump.y, 1);
    bool completedInTheAir = false;
    // A height of 300 or more counts as being in the air. The flag remembers a completion at any
    // such frame, whatever the lion's x, while the check inside the loop also reports where past
    // the line it happened.
    for (int f = 0; f < 45; ++f) {
        stage().frame();
        if (game()->isCompleted() && lionY() >= 300) completedInTheAir = true;
        if (lionX() > finishX() && lionY() >= 300) {
            EXPECT_FALSE(game()->isCompleted()) << "in the air at " << lionX();
        }
    }
    release(kForward);
    // Leaves time to land after forward is released; from then on the completion must have
    // happened.
    stage().advance(0.5f);
    EXPECT_FALSE(completedInTheAir);
    ASSERT_TRUE(game()->isCompleted());
    EXPECT_TRUE(game()->board().isBuilt());
    EXPECT_TRUE(game()->board().isPassed());
    EXPECT_EQ(game()->board().title()->string(), "LEVEL COMPLETED");
    EXPECT_EQ(effectCount("level complete.ogg"), 1u);
    EXPECT_TRUE(game()->finishParticle(0)->isActive());
    EXPECT_TRUE(game()->finishParticle(1)->isActive());
    EXPECT_FALSE(game()->childByTag(SettingButtons::kTag)->isVisible());
    // The board stands in the middle of the view.
    const float middle = game()->convertToWorldSpace(game()->board().board()->position()).x / u();
    EXPECT_NEAR(middle, 512, 1);
}

// One language and one outcome, with the title, its font size and the level label expected for
// them.
struct CaptionCase {
    const char* language;
    bool passed;
    const char* caption;
    float size;
    const char* levelLabel;
};

class Caption : public LionBoard, public testing::WithParamInterface<CaptionCase> {};

TEST_P(Caption, TheBoardsAndTheLevelSpeakTheChildsLanguage) {
    const CaptionCase& c = GetParam();
    start({.language = c.language});
    // The level label is checked before the run ends, as it is shown during play; the board's
    // title does not exist for checking until the board is built.
    EXPECT_EQ(game()->levelLabel()->string(), c.levelLabel);
    ASSERT_NO_FATAL_FAILURE(endTheRun(c.passed));
    ASSERT_TRUE(game()->board().isBuilt());
    EXPECT_EQ(game()->board().title()->string(), c.caption);
    EXPECT_EQ(game()->board().title()->fontSize(), c.size);
}

// The font size depends on the language as well as the outcome: a completed title is 30 in English
// but 20 in Spanish and Russian, and the failed titles listed here are all 50.
INSTANTIATE_TEST_SUITE_P(
    Languages, Caption,
    testing::Values(CaptionCase{"en", true, "LEVEL COMPLETED", 30, "Level : 1"},
                    CaptionCase{"en", false, "LEVEL FAILED", 50, "Level : 1"},
                    CaptionCase{"fr", true, "Niveau \n terminé", 30, "Niveau: 1"},
                    CaptionCase{"fr", false, "Niveau \n manqué", 50, "Niveau: 1"},
                    CaptionCase{"es", true, "Nivel \n Terminado", 20, "Nivel: 1"},
                    CaptionCase{"ru", true, "Уровень \n Завершено", 20, "Уровень: 1"},
                    CaptionCase{"ar", false, "مستوى \n فشل", 50, "مستوى: 1"},
                    CaptionCase{"zh", true, "級別 \n 完成", 30, "級別: 1"},
                    CaptionCase{"ja", false, "レベル \n 失敗した", 50, "レベル: 1"},
                    // Afrikaans and Belarusian sit where French and Spanish key the captions.
                    CaptionCase{"af", true, "LEVEL COMPLETED", 30, "Level : 1"},
                    CaptionCase{"be", false, "LEVEL FAILED", 50, "Level : 1"}),
    [](const auto& info) {
        // English and French appear with both outcomes, so the language alone would give duplicate
        // test names. Adding the outcome yields enCompleted and enFailed.
        return std::string(info.param.language) + (info.param.passed ? "Completed" : "Failed");
    });

// One button on one of the two boards, with the scene it must open and the level number it must
// leave behind.
struct WayOutCase {
    const char* name;
    bool passed;
    platform::Vec2 button;  // in the window, reference units
    const char* scene;
    int levelAfter;
};

class WayOut : public LionBoard, public testing::WithParamInterface<WayOutCase> {};

TEST_P(WayOut, TheBoardsButtonsLeadOn) {
    const WayOutCase& c = GetParam();
    // Starting at level 4 keeps the three outcomes apart: next gives 5, replay stays at 4 and home
    // goes back to 1. From level 1, replay and home could not be told apart by the number.
    start({.level = 4});
    ASSERT_NO_FATAL_FAILURE(endTheRun(c.passed));
    ASSERT_TRUE(game()->board().isBuilt());
    // Clicks are compared with the count before the tap, so whatever was played during the run
    // does not matter.
    const std::size_t clicks = effectCount("Main_other button.ogg");
    tap(c.button);
    stage().frame();
    EXPECT_EQ(effectCount("Main_other button.ogg"), clicks + 1);
    EXPECT_EQ(lastSceneClass(), c.scene);
    EXPECT_EQ(LION_LEVEL_NO, c.levelAfter);
    // The finished game and its successor have the same class name, so the name alone cannot show
    // that a new game began. An unbuilt board does.
    if (std::string(c.scene) == "HelloWorld_lion") {
        EXPECT_FALSE(game()->board().isBuilt()) << "a fresh game";
    }
}

// The completed board has three buttons and the failed one two, so replay and home sit at
// different x positions on each.
INSTANTIATE_TEST_SUITE_P(Buttons, WayOut,
                         testing::Values(WayOutCase{"NextRaisesTheLevel", true, {650, 290}, "HelloWorld_lion", 5},
                                         WayOutCase{"ReplayKeepsIt", true, {500, 290}, "HelloWorld_lion", 4},
                                         WayOutCase{"HomeOfTheCompleted", true, {350, 290}, "mainscreen", 1},
                                         WayOutCase{"ReplayOfTheFailed", false, {600, 290}, "HelloWorld_lion", 4},
                                         WayOutCase{"HomeOfTheFailed", false, {400, 290}, "mainscreen", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LionBoard, TheDimmerKeepsTouchesFromTheGame) {
    start();
    ASSERT_NO_FATAL_FAILURE(runToTheFinish());
    const std::size_t clicks = effectCount("Main_other button.ogg");
    // The state is read while the finger is still down, since a lion that stopped on release would
    // hide a press that got through.
    press(kForward);
    EXPECT_FALSE(game()->isRunning());
    release(kForward);
    EXPECT_EQ(effectCount("Main_other button.ogg"), clicks);
    EXPECT_EQ(lastSceneClass(), "HelloWorld_lion");
}

TEST_F(LionBoard, LevelTensNextLeadsToTheLastRow) {
    start({.level = 10});
    ASSERT_NO_FATAL_FAILURE(runToTheFinish());
    tap({650, 290});
    stage().frame();
    // The level number keeps counting past 10. The step and scenery speed checked next show which
    // settings level 11 runs with; the speed may be anything from -100 to -50.
    EXPECT_EQ(LION_LEVEL_NO, 11);
    EXPECT_EQ(game()->level().lionStep, 4);
    EXPECT_LE(game()->level().scenerySpeed, -50);
    EXPECT_GE(game()->level().scenerySpeed, -100);
    EXPECT_EQ(game()->levelLabel()->string(), "Level : 11");
}

TEST_F(LionBoard, BackKeyAndCornerShortcuts) {
    start();
    stage().pressBack();
    // The back key must lead out within a single frame, whereas the corner shortcuts below are
    // given two seconds before the scene is checked.
    stage().frame();
    EXPECT_EQ(lastSceneClass(), "HelloWorld");
    start();
    tap({60, 590});  // next: penguin football
    stage().advance(2);
    EXPECT_EQ(lastSceneClass(), "football");
    EXPECT_EQ(effectCount("Main_other button.mp3"), 1u);
    start();
    tap({60, 660});
    stage().advance(2);
    EXPECT_EQ(lastSceneClass(), "HelloWorld");
}

// One praise voice at most every 7 s; the 80 m voice only once the lion is past the eighth stone.
TEST_F(LionBoard, PraiseIsLockedForSevenSecondsAndTheEightyMetreVoiceWaits) {
    const char* voices[] = {"good job.ogg", "hey you score well keep it up.ogg", "jump quickly.ogg",
                            "o ho.ogg", "watch.ogg", "you need to be faster.ogg"};
    // Totals the plays of all six praise clips, since any of them may be picked by a call.
    auto played = [&] {
        std::size_t n = 0;
        for (const char* voice : voices) n += effectCount(voice);
        return n;
    };
    start();
    clearTheFire();
    game()->PlayAppriciationSound();
    const std::size_t first = played();
    // A call may stay silent, so zero is accepted too. It must lock further praise either way, as
    // the next check asks.
    EXPECT_LE(first, 1u);
    EXPECT_TRUE(game()->isPraiseLocked());
    // At 6.9 s the lock still holds and a second call must add nothing. The later 0.2 s brings the
    // total to 7.1 s, just past the lock.
    stage().advance(6.9f);
    game()->PlayAppriciationSound();
    EXPECT_EQ(played(), first) << "locked for 7 s";
    stage().advance(0.2f);
    EXPECT_FALSE(game()->isPraiseLocked());
    std::size_t heyBefore80 = 0;
    // Each round waits slightly longer than the lock, so every call here is free to play. Thirty
    // rounds give the choice of voices room to vary while the lion is still short of the eighth
    // stone.
    for (int i = 0; i < 30; ++i) {
        game()->PlayAppriciationSound();
        stage().advance(7.05f);
    }
    heyBefore80 = effectCount("hey you score well keep it up.ogg");
    EXPECT_EQ(heyBefore80, 0u);
    EXPECT_GE(played(), 20u) << "the other voices play";
    // Markers are indexed from 0, so 7 is the eighth stone, at 80 m. Ten units past it, the voice
    // that was missing so far must turn up at least once in another thirty rounds.
    placeLion(game()->marker(7)->positionX() / u() + 10);
    for (int i = 0; i < 30; ++i) {
        game()->PlayAppriciationSound();
        stage().advance(7.05f);
    }
    EXPECT_GT(effectCount("hey you score well keep it up.ogg"), 0u);
}

TEST_F(LionBoard, TheDoubleRingComesUpAfterItsMarkerOutOfSight) {
    start({.level = 1});
    // Level 1 doubles a ring after the 60 m marker.
    const float marker = game()->markerLabel(5)->positionX() / u();
    clearTheFire();
    runTo(marker - 50);
    EXPECT_FALSE(game()->hasDoubleRing());
    // Two rings in sight ahead and one just in front of the lion: none is far enough ahead.
    placeLion(marker + 10);
    // With the lion at marker + 10, these rings stand 260 units behind it and 290 and 890 units
    // ahead.
    placeRing(0, marker - 250);
    placeRing(1, marker + 300);
    placeRing(2, marker + 900);
    stage().advance(1);
    EXPECT_FALSE(game()->hasDoubleRing()) << "no ring far enough ahead yet";
    // The ring behind comes round far ahead of the lion, and the double ring follows it.
    placeRing(0, marker - 400);
    stage().frame();
    ASSERT_TRUE(game()->hasDoubleRing());
    const LionRing& chosen = game()->ring(game()->chosenRing());
    // One more frame lets the rings move on before the distance is measured, so the check covers
    // following the chosen ring and not just the first placement. Index 3 is the double ring,
    // after the ordinary rings 0 to 2; both of its halves must trail by 30 units.
    stage().frame();
    EXPECT_NEAR(game()->ring(3).creeper()->positionX(), chosen.creeper()->positionX() - 30 * u(), 0.5);
    EXPECT_NEAR(game()->ring(3).back()->positionX(), chosen.back()->positionX() - 30 * u(), 0.5);
    EXPECT_GE(chosen.back()->positionX() - game()->lion()->positionX(), 824 - 2 * 45 * u());
}

}  // namespace
}  // namespace liontest
