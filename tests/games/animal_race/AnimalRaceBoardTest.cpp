// The finish: the first marker at the flag decides, the board in both outcomes, its buttons, the
// looping stars and the ways out of the game.

#include "AnimalRaceTestSupport.h"
#include "menus/HelloWorld.h"
#include "menus/SettingButtons.h"
#include "menus/SceneLoopingEffects.h"

namespace racetest {
namespace {

// Plays races through to the flag and checks what the finish leaves behind: the board, its
// buttons, the sounds and the way out. winRace and loseRace each start a new race and step the
// stage until the game reports a finish, so a test may call them again in a loop. The tests then
// read the game object, the effect events the stage recorded, and the globals Level and
// User_Character that outlive a scene. After a button leads elsewhere a few frames must pass
// before the new scene can be asked for.
class RaceBoard : public RaceFixture {
public:
    // These wrappers take no arguments and share one signature, so a test can keep them in a table
    // of member pointers and try the ways out one after another.
    void tapHome() { tap(kBoardHome); }
    void tapRight() { tap(kBoardRight); }
    void pressBack() { stage().pressBack(); }

protected:
    // A race the child wins: its speed held at 10 until the end.
    void winRace(int level = 1, int animal = 1) {
        startRaceAt(level, animal);
        // At 60 frames a second this allows 120 s of play, so a race that cannot end fails the
        // assertion below instead of hanging the run.
        for (int frame = 0; frame < 120 * 60 && !game()->isFinished(); ++frame) {
            // Written again before each frame, so a change the game made to the speed in the last
            // frame does not carry over into the next.
            userSpeed() = 10;
            stage().frame();
        }
        // A fatal assertion in a helper returns from the helper alone; the calling test carries on
        // with its own checks.
        ASSERT_TRUE(game()->isFinished());
        ASSERT_EQ(game()->winner(), animal);
    }
    // A race the child loses standing still.
    void loseRace(int level = 1, int animal = 1) {
        startRaceAt(level, animal);
        ASSERT_TRUE(runToFinish());
        ASSERT_NE(game()->winner(), animal);
    }
    // One-shot plays of the same file are left out: an event without a "loop" field counts as
    // false.
    std::vector<nlohmann::json> loops() {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& event : apptest::eventsWhere(stage(), "effect", "file", "magic stars.mp3"))
            if (event.value("loop", false)) found.push_back(event);
        return found;
    }
    // The effect was stopped, by its id or by a stop of all effects after it began.
    bool stopped(const nlohmann::json& effect) {
        // The frame comparison ignores a stop of all effects that came before this effect began;
        // one in the same frame counts as a stop.
        if (!apptest::eventsWhere(stage(), "effect-stop", "id", effect["id"]).empty()) return true;
        for (const nlohmann::json& stop : stage().eventsOfType("effects-stop-all"))
            if (stop["frame"].get<long>() >= effect["frame"].get<long>()) return true;
        return false;
    }
};

TEST_F(RaceBoard, TheFirstMarkerAtTheFlagWinsAndEndsEverything) {
    winRace();
    // Markers run down from 365 towards 130 and are held at 130, so the winner stands exactly
    // there. Animals count from 1 and places from 0: animal 1 is places[0].
    const std::array<float, 5>& places = game()->markerPlaces();
    EXPECT_FLOAT_EQ(places[0], 130);
    for (int c = 2; c <= 5; ++c) EXPECT_GT(places[static_cast<std::size_t>(c - 1)], 130) << "animal " << c;
    EXPECT_FALSE(game()->isTouchEnabled());
    EXPECT_TRUE(isParked(game()->glassHitArea()));
    EXPECT_FALSE(game()->settingsOverlay()->isVisible());
    EXPECT_FALSE(isParked(game()->board()));
    // Nothing moves on once the step in flight has ended: runners, scenery and waves stand.
    stage().advance(0.2f);
    // A counter rises as buttons of its kind are sent, so an unchanged sum after 4 s shows that no
    // further up or down button came.
    const int tags = game()->tagCounter(Rules::kUp) + game()->tagCounter(Rules::kDown);
    const float strip = game()->strip(0)->positionX();
    const float runner = game()->runner(2)->positionX();
    stage().advance(4);
    EXPECT_EQ(game()->tagCounter(Rules::kUp) + game()->tagCounter(Rules::kDown), tags);
    EXPECT_FLOAT_EQ(game()->strip(0)->positionX(), strip);
    EXPECT_FLOAT_EQ(game()->runner(2)->positionX(), runner);
}

TEST_F(RaceBoard, AWonRaceOffersTheNextLevelWithStarsAndVoices) {
    winRace();
    EXPECT_EQ(game()->boardTitle()->string(), "Level Completed");
    // The button in use stands at x 600 while the other is parked and disabled, which is why a tap
    // on kBoardRight reaches next after a win and replay after a loss.
    EXPECT_NEAR(reference(game()->nextButton()->position()).x, 600, 0.01);
    EXPECT_TRUE(game()->nextButton()->fetchEnable());
    EXPECT_TRUE(isParked(game()->replayButton()));
    EXPECT_FALSE(game()->replayButton()->fetchEnable());
    EXPECT_TRUE(game()->finishStars()->isActive());
    EXPECT_EQ(effectCount("Race_level complete.mp3"), 1u);
    ASSERT_EQ(loops().size(), 1u);
    EXPECT_EQ(effectCount("Race_Yes you win the game.mp3"), 0u);
    // The spoken praise follows the board with a delay: there is none in the frame of the finish
    // and one 0.35 s later.
    stage().advance(0.35f);
    EXPECT_EQ(effectCount("Race_Yes you win the game.mp3"), 1u);
    EXPECT_EQ(Level, 1) << "only the next button raises the level";
}

TEST_F(RaceBoard, NextRaisesTheLevelAndRunsTheSameAnimalAgain) {
    // Animal 4 differs from the helper's default of 1, so a fall back to the default would show.
    winRace(1, 4);
    tap(kBoardRight);
    stage().frames(2);
    EXPECT_EQ(Level, 2);
    ASSERT_NE(game(), nullptr);
    EXPECT_FALSE(game()->isChoosing());
    EXPECT_EQ(game()->user(), 4);
    EXPECT_EQ(game()->levelLabel()->string(), "Level 2");
    EXPECT_GE(effectCount("Main_other button.mp3"), 1u);
}

TEST_F(RaceBoard, ALostRaceGoesBackToLevelOneAndReplayChoosesAgain) {
    // Starting at level 3 makes the drop to level 1 visible. The level has already dropped when
    // the board appears, before replay is tapped.
    loseRace(3, 2);
    EXPECT_EQ(Level, 1);
    EXPECT_EQ(game()->boardTitle()->string(), "Level Failed");
    EXPECT_EQ(effectCount("Race_level fail pop up.mp3"), 1u);
    EXPECT_TRUE(loops().empty());
    EXPECT_TRUE(isParked(game()->nextButton()));
    EXPECT_FALSE(game()->nextButton()->fetchEnable());
    EXPECT_NEAR(reference(game()->replayButton()->position()).x, 600, 0.01);
    EXPECT_FALSE(game()->finishStars()->isActive());
    tap(kBoardRight);
    stage().frames(2);
    EXPECT_EQ(Level, 1);
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(game()->isChoosing()) << "level 1 shows the choice screen again";
}

TEST_F(RaceBoard, TheBoardTitleFitsTheBoardInEveryLanguage) {
    struct Case {
        const char* code;
        const char* title;
    };
    for (const Case c : {Case{"en", "Level Failed"}, Case{"ru", "Уровень не пройден"}, Case{"zh", "关卡失败"},
                         Case{"ar", "فشل المستوى"}}) {
        start({.level = 1, .language = c.code});
        choose(2);
        ASSERT_TRUE(runToFinish()) << c.code;
        EXPECT_EQ(game()->boardTitle()->string(), c.title);
        const platform::Rect title = game()->boardTitle()->boundingBox();
        // The limit is 460 reference units times u(), the scale from reference units to the stage,
        // with half a unit spare for rounding. A longer title has to be shrunk to fit.
        EXPECT_LE(title.size.width, 460 * u() + 0.5f) << c.code;
        EXPECT_NEAR(reference({title.midX(), title.midY()}).x, 501, 0.5) << c.code;
        if (std::string(c.code) == "en") {
            EXPECT_FLOAT_EQ(game()->boardTitle()->scaleX(), u()) << "a short title keeps its size";
        }
    }
}

TEST_F(RaceBoard, TheProgressVoicesComeAsTheChildsMarkerPassesEachMark) {
    winRace();
    // The sum over the six clips counts praises whichever clip is played at a mark. The marks lie
    // 30 units apart, just below 330, 300, 270, 240, 210, 180 and 150, which gives seven before
    // the flag at 130.
    const std::size_t praise = effectCount("Race_Ahaa.mp3") + effectCount("Race_Keep it Up.mp3") +
                               effectCount("Race_Now you can win the race fater.mp3") +
                               effectCount("Race_Ohh your doing good job.mp3") + effectCount("Race_Yes tap the button.mp3") +
                               effectCount("Race_Yes.mp3");
    EXPECT_EQ(praise, 7u) << "one praise at each of the seven marks, the child in front";
    EXPECT_EQ(game()->voiceStage(), 7);
}

TEST_F(RaceBoard, TheLoopingStarsStopWhenTheBoardIsLeft) {
    struct Way {
        const char* name;
        void (RaceBoard::*leave)();
    };
    const Way ways[] = {
        {"home", &RaceBoard::tapHome},
        {"next", &RaceBoard::tapRight},
        {"Back", &RaceBoard::pressBack},
    };
    for (const Way& way : ways) {
        winRace();
        ASSERT_EQ(loops().size(), 1u);
        // Copied before leaving, so its id and frame are at hand when the later stop events are
        // searched.
        const nlohmann::json loop = loops()[0];
        (this->*way.leave)();
        stage().advance(1);
        EXPECT_TRUE(stopped(loop)) << way.name;
    }
}

TEST_F(RaceBoard, HomeAndBackLeadToTheHubWhichPutsTheLevelBack) {
    for (bool back : {false, true}) {
        // Level 2 and animal 3 are both off their usual start values, so the test can tell a level
        // that was put back from an animal that was kept.
        winRace(2, 3);
        ASSERT_EQ(Level, 2);
        if (back)
            pressBack();
        else
            tapHome();
        stage().frames(3);
        EXPECT_EQ(lastSceneClass(), "HelloWorld") << (back ? "Back" : "home");
        EXPECT_EQ(Level, 1);
        EXPECT_EQ(User_Character, 3) << "the chosen animal is kept";
    }
}

TEST_F(RaceBoard, BackDuringTheChoiceOrTheRaceLeavesAtOnce) {
    // The first pass presses Back with the choice screen still up. The second waits 6 s after the
    // choice, longer than the 5 s travel time of level 1, so the race is under way.
    for (bool racing : {false, true}) {
        start();
        if (racing) {
            choose(1);
            stage().advance(6);
        }
        pressBack();
        stage().frames(2);
        EXPECT_EQ(lastSceneClass(), "HelloWorld") << (racing ? "racing" : "choosing");
        EXPECT_FALSE(stage().eventsOfType("effects-stop-all").empty());
    }
}

}  // namespace
}  // namespace racetest
