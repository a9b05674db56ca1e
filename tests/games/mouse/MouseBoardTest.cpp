// Creation, the clock and the level's threshold, the judgment of a jump still in the air when time
// runs out, the board in both outcomes and the ways out of the game.

#include "MouseTestSupport.h"
#include "menus/SettingButtons.h"

namespace mousetest {
namespace {

// Plays whole mouse games against the stage's clock and looks at what the end of play leaves
// behind. A typical test starts a level, lands some jumps, runs the frames until play has ended
// and then reads the board, the sounds played and the global level number. The order matters:
// landings count only while the clock runs, and the board buttons can be tapped only once the
// board is built.
class MouseBoard : public MouseFixture {
protected:
    // Taps a board button and lets the scene change happen.
    void tapBoard(platform::Vec2 at) {
        tap(at);
        stage().frames(3);
    }
};

TEST_F(MouseBoard, CreationStartsTheVoiceTheClockAndTheLabels) {
    start({.level = 3, .language = "fr"});
    EXPECT_EQ(effectCount("hey jump the mouse on the ring.ogg"), 1u);
    EXPECT_EQ(game()->levelLabel().string(), "Niveau: 3");
    EXPECT_EQ(game()->levelLabel().shadow()->string(), "Niveau: 3");
    EXPECT_EQ(game()->scoreLabel().string(), "00");
    EXPECT_EQ(game()->timeLabel().string(), "60");
    EXPECT_EQ(game()->expression()->texture()->name(), "Mouse_confus.png");
    EXPECT_EQ(game()->mouse()->position(), points(MouseGame::kRightBank));
    EXPECT_EQ(game()->mouse()->scaleX(), 1);
    ASSERT_NE(game()->childByTag(SettingButtons::kTag), nullptr);
    stage().advance(1.0f);
    EXPECT_EQ(game()->timeLabel().string(), "59");
    EXPECT_EQ(game()->timeLabel().shadow()->string(), "59");
}

TEST_F(MouseBoard, OnePlayInFiveHasRainThatStartsAndStops) {
    int rainy = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        start({.seed = seed});
        if (game()->willRain()) ++rainy;
    }
    // One play in five would give 8 rainy ones out of 40; 3 to 17 are accepted, since the draws
    // scatter.
    EXPECT_GT(rainy, 2);
    EXPECT_LT(rainy, 18);
    // The loop has no limit of its own: it ends at the first rainy seed, which the count above has
    // found among the first 40.
    for (std::uint32_t seed = 1;; ++seed) {
        start({.seed = seed});
        if (!game()->willRain()) continue;
        EXPECT_FALSE(game()->rain()->isActive());
        // 41 s is past the latest start of the rain, and the 20 s that follow lead to 61 s, past
        // its latest stop.
        stage().advance(41);
        EXPECT_TRUE(game()->rain()->isActive()) << "raining from 10-40 s";
        stage().advance(20);
        EXPECT_FALSE(game()->rain()->isActive()) << "stopped by 60 s";
        break;
    }
}

struct ThresholdCase {
    int level;
    int landings;
    bool completed;
};

class Threshold : public MouseBoard, public testing::WithParamInterface<ThresholdCase> {};

TEST_P(Threshold, EnoughPointsCompleteTheLevel) {
    const ThresholdCase& c = GetParam();
    start({.level = c.level});
    // A fatal failure inside land() returns from land() alone; the wrapper makes it end this test
    // too. Eleven landings, the most asked for here, wait 2.2 s each, about 24 s, and so fit into
    // the minute of play.
    ASSERT_NO_FATAL_FAILURE(land(c.landings));
    runToEnd();
    EXPECT_EQ(game()->isLevelCompleted(), c.completed);
    EXPECT_EQ(game()->secondsLeft(), 0);
    ASSERT_TRUE(game()->board().isBuilt());
    EXPECT_EQ(game()->board().next() != nullptr, c.completed);
    EXPECT_EQ(effectCount("level complete.ogg"), c.completed ? 1u : 0u);
    EXPECT_EQ(effectCount("level fail pop up.ogg"), c.completed ? 0u : 1u);
    EXPECT_EQ(game()->finishParticle()->isActive(), c.completed);
    EXPECT_FALSE(game()->childByTag(SettingButtons::kTag)->isVisible());
    EXPECT_GT(game()->ring()->positionX(), 5000) << "the ring left the window";
}

// Levels 4 and 8 are tried on both sides of their threshold: 7 landings fail and 8 pass, 10 fail
// and 11 pass.
INSTANTIATE_TEST_SUITE_P(Levels, Threshold,
                         testing::Values(ThresholdCase{1, 5, true}, ThresholdCase{3, 4, false},
                                         ThresholdCase{4, 8, true}, ThresholdCase{4, 7, false},
                                         ThresholdCase{8, 11, true}, ThresholdCase{8, 10, false}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "With" +
                                    std::to_string(info.param.landings);
                         });

TEST_F(MouseBoard, PlayEndsAtTheTickAfterZero) {
    start();
    // The extra 0.05 s puts the check just behind the tick that shows 0. Play goes on for one more
    // tick, so a jump can still start while the label reads 0.
    stage().advance(60.05f);
    EXPECT_EQ(game()->secondsLeft(), 0);
    EXPECT_EQ(game()->timeLabel().string(), "0");
    EXPECT_FALSE(game()->isEnded());
    stage().advance(1.0f);
    EXPECT_TRUE(game()->isEnded());
}

TEST_F(MouseBoard, AJumpInTheAirAtTimeUpIsStillJudgedAndFails) {
    start();
    // One landing first, so that the score of 1 at the end shows the late jump neither added nor
    // took a point.
    ASSERT_NO_FATAL_FAILURE(land(1));
    // The last tick comes at 61 s; launch just before it.
    while (game()->secondsLeft() > 0) stage().frame();
    // The launch comes less than 0.2 s before the last tick, and a jump is judged 0.42 s after its
    // launch, so the end of play falls between the two. The two waits below stop once on each side
    // of the judgment.
    stage().advance(0.8f);
    ASSERT_FALSE(game()->isEnded());
    swipeToArrow();
    stage().advance(0.25f);
    ASSERT_TRUE(game()->isEnded()) << "time ran out during the jump";
    EXPECT_EQ(effectCount("rat fall in water.ogg"), 0u) << "not judged yet";
    stage().advance(0.3f);
    EXPECT_EQ(effectCount("rat fall in water.ogg"), 1u) << "the judgment came after play ended";
    EXPECT_EQ(game()->score(), 1);
    EXPECT_EQ(game()->expression()->texture()->name(), "Mouse_sad.png");
    EXPECT_TRUE(game()->splash()->isVisible());
}

struct WayOutCase {
    const char* name;
    int landings;
    platform::Vec2 button;
    const char* scene;
    int levelAfter;
};

class WayOut : public MouseBoard, public testing::WithParamInterface<WayOutCase> {};

TEST_P(WayOut, BoardButtonsLeadOnAndKeepOrRaiseTheLevel) {
    const WayOutCase& c = GetParam();
    start({.level = 2});
    ASSERT_NO_FATAL_FAILURE(land(c.landings));
    runToEnd();
    // Counted before the tap, so that only the board button's own click is measured.
    const std::size_t clicks = effectCount("Main_other button.ogg");
    tapBoard(c.button);
    EXPECT_EQ(effectCount("Main_other button.ogg"), clicks + 1);
    EXPECT_EQ(lastSceneClass(), c.scene);
    EXPECT_EQ(MOUSE_LEVEL_NO, c.levelAfter);
}

// Replay stands at 500 on the completed board but at 600 on the failed one, so the place to tap
// depends on the outcome. At level 2 five landings complete the level.
INSTANTIATE_TEST_SUITE_P(Buttons, WayOut,
                         testing::Values(WayOutCase{"NextRaises", 5, {650, 290}, "MouseGame", 3},
                                         WayOutCase{"ReplayAfterCompletedKeeps", 5, {500, 290}, "MouseGame", 2},
                                         WayOutCase{"ReplayAfterFailedKeeps", 0, {600, 290}, "MouseGame", 2},
                                         WayOutCase{"HomeGoesToTheTitle", 0, {400, 290}, "mainscreen", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseBoard, TheFailedBoardHasNoNextButton) {
    start({.level = 2});
    runToEnd();
    tapBoard({650, 290});
    EXPECT_EQ(lastSceneClass(), "MouseGame") << "still the mouse game";
    // The next button would also lead to a MouseGame, so the scene's class cannot tell the two
    // apart; the level still being 2 does.
    EXPECT_EQ(MOUSE_LEVEL_NO, 2);
    EXPECT_EQ(game()->board().next(), nullptr);
}

TEST_F(MouseBoard, TheBoardCaptionFollowsTheLanguage) {
    start({.language = "ar"});
    runToEnd();
    EXPECT_EQ(game()->board().title()->string(), "مستوى \n فشل");
}

TEST_F(MouseBoard, TheMenuShortcutLeadsToTheHub) {
    start();
    tap(kMenuShortcut);
    // The hub is not there at once after the tap, so the stage runs on through the change of
    // scene.
    stage().advance(2.5f);
    EXPECT_EQ(lastSceneClass(), "HelloWorld");
}

}  // namespace
}  // namespace mousetest
