// The real program on the generated asset pack, through two whole animal races. In the first, a
// script goes from the splash through the title screen and the hub to the race station, picks the
// deer on the choice screen, lets the opponents win (the child taps no button), looks at the failed
// board, replays (the choice screen again) and leaves through the Back key. In the second, the child
// taps every up button behind the glass (RaceWinRoute), wins, takes the next level and leaves
// through Back. The tests read what the runs left: the scenes in order, the race's sounds and when
// they came, and the boards as the scene dumps show them.
//
// Each program runs once for the whole suite; every test fails when the pack has not been generated.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameScriptLines.h"
#include "GameScriptRun.h"
#include "RaceWinRoute.h"

using nlohmann::json;

namespace {

// The script's taps, in reference units.
constexpr const char* kDeerBox = "185 410";
constexpr const char* kBoardRight = "600 295";
constexpr const char* kSeed = "11";

const GameScriptRun& lostRace() {
    static const GameScriptRun run = GameScriptRun::make("race-lost", kSeed, [](const GameScriptRun& run) {
        std::ostringstream script;
        script << GameScriptLines::intoGame(GameId::AnimalRace, "AnimalRace1", run) <<
                  "wait 0.5\n"
                  "dump " << run.path("choice.json") << "\n"
                  "tap " << kDeerBox << "\n"
                  "# the opponents reach the flag in well under two minutes\n"
                  "wait 120\n"
                  "expect scene AnimalRace1\n"
               << GameScriptLines::captureBoard(run) << GameScriptLines::tapInto(kBoardRight, "AnimalRace1")
               << "wait 1\n"
                  "dump " << run.path("replay.json") << "\n"
               << GameScriptLines::backToHub();
        return script.str();
    });
    return run;
}

const GameScriptRun& wonRace() {
    static std::string why;
    static const GameScriptRun run = [] {
        GameScriptRun made = GameScriptRun::make("race-won", kSeed, [](const GameScriptRun& run) {
            const std::string route = RaceWinRoute::toWonBoard(run.work.string(), kSeed, &why);
            if (route.empty()) return std::string();
            std::ostringstream script;
            script << route <<
                      "expect scene AnimalRace1\n"
                      "wait 0.5\n"
                      "dump " << run.path("board.json") << "\n"
                   << GameScriptLines::tapInto(kBoardRight, "AnimalRace1")
                   << "wait 1\n"
                      "dump " << run.path("next.json") << "\n"
                   << GameScriptLines::backToHub();
            return script.str();
        });
        if (!why.empty()) made.program.err += ": " + why;
        return made;
    }();
    return run;
}

// Reads a run; `Which` picks it.
template <const GameScriptRun& (*Which)()>
class RaceE2e : public GameScriptSuite<Which> {
protected:
    using GameScriptSuite<Which>::run;
    static double sinceRaceStart(double t) { return t - *run().sceneStart("AnimalRace1"); }
};

using AnimalRaceE2e = RaceE2e<&lostRace>;
using AnimalRaceWonE2e = RaceE2e<&wonRace>;

// Whether a node is shown and its box lies inside the window.
bool onScreen(const json& node, const json& window) {
    if (!node.value("visible", true)) return false;
    const json& box = node["box"];
    return box[0].get<float>() < window[0].get<float>() && box[1].get<float>() < window[1].get<float>() &&
           box[0].get<float>() + box[2].get<float>() > 0 && box[1].get<float>() + box[3].get<float>() > 0;
}

std::size_t onScreenCount(const json& dump, const std::string& file) {
    std::size_t count = 0;
    for (const json* node : nodesShowing(dump["scene"], file))
        if (onScreen(*node, dump["window"])) ++count;
    return count;
}

TEST_F(AnimalRaceE2e, FromTheHubToTheRaceAgainAndBackToTheHub) {
    EXPECT_EQ(run().sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld",
                                                              "AnimalRace1", "AnimalRace1", "HelloWorld"}));
}

TEST_F(AnimalRaceE2e, TheChoiceScreenShowsFiveBoxesAndAsksForAnAnimal) {
    const json choice = run().dump("choice.json");
    ASSERT_TRUE(choice.is_object());
    EXPECT_EQ(onScreenCount(choice, "blank_box.png"), 5u);
    const auto ask = run().effectTimes("Race_Choose your favourite animal.mp3");
    ASSERT_GE(ask.size(), 1u);
    EXPECT_NEAR(sinceRaceStart(ask[0]), 0.5, 0.05);
    EXPECT_EQ(run().effectTimes("Race_deer voice.mp3").size(), 1u);
    // The replay is level 1 again: the choice screen once more.
    const json replay = run().dump("replay.json");
    ASSERT_TRUE(replay.is_object());
    EXPECT_EQ(onScreenCount(replay, "blank_box.png"), 5u);
    EXPECT_EQ(ask.size(), 2u);
}

TEST_F(AnimalRaceE2e, TheCountDownFollowsTheChoiceSecondBySecond) {
    const double chosen = run().effectTimes("Race_deer voice.mp3").at(0);
    for (int i = 1; i <= 4; ++i) {
        const auto times = run().effectTimes("CountDown_SOund" + std::to_string(i) + ".m4a");
        ASSERT_GE(times.size(), 1u) << "sound " << i;
        EXPECT_NEAR(times[0] - chosen, 0.1 + i, 0.05) << "sound " << i;
    }
}

TEST_F(AnimalRaceE2e, TheLostRaceShowsTheFailedBoardWithReplay) {
    ASSERT_EQ(run().effectTimes("Race_level fail pop up.mp3").size(), 1u);
    EXPECT_TRUE(run().effectTimes("Race_level complete.mp3").empty());
    EXPECT_TRUE(run().effectTimes("magic stars.mp3").empty());
    const json board = run().dump("board.json");
    ASSERT_TRUE(board.is_object());
    EXPECT_EQ(onScreenCount(board, "Level_Complete_bg1.png"), 1u);
    EXPECT_EQ(onScreenCount(board, "Level_Complete_home.png"), 1u);
    EXPECT_EQ(onScreenCount(board, "Level_Complete_Replay.png"), 1u);
    EXPECT_EQ(onScreenCount(board, "Level_Complete_next.png"), 0u);
    EXPECT_EQ(nodesWhere(board["scene"], "text", "Level Failed").size(), 1u);

    EXPECT_TRUE(run().frameShot("board.png"));
}

TEST_F(AnimalRaceWonE2e, FromTheHubThroughAWonRaceToTheNextLevelAndBack) {
    EXPECT_EQ(run().sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld",
                                                              "AnimalRace1", "AnimalRace1", "HelloWorld"}));
}

TEST_F(AnimalRaceWonE2e, TheWonRaceShowsTheCompletedBoardWithNext) {
    EXPECT_GE(run().effectTimes("Main_other button.mp3").size(), 5u) << "the up buttons tapped";
    ASSERT_EQ(run().effectTimes("Race_level complete.mp3").size(), 1u);
    EXPECT_TRUE(run().effectTimes("Race_level fail pop up.mp3").empty());
    const double complete = run().effectTimes("Race_level complete.mp3")[0];
    const auto win = run().effectTimes("Race_Yes you win the game.mp3");
    ASSERT_EQ(win.size(), 1u);
    EXPECT_NEAR(win[0] - complete, 0.3, 0.05);
    const json board = run().dump("board.json");
    ASSERT_TRUE(board.is_object());
    EXPECT_EQ(onScreenCount(board, "Level_Complete_home.png"), 1u);
    EXPECT_EQ(onScreenCount(board, "Level_Complete_next.png"), 1u);
    EXPECT_EQ(onScreenCount(board, "Level_Complete_Replay.png"), 0u);
    EXPECT_EQ(nodesWhere(board["scene"], "text", "Level Completed").size(), 1u);
}

TEST_F(AnimalRaceWonE2e, TheLoopingStarsStopWhenTheBoardIsLeft) {
    std::vector<json> loops;
    for (const json& effect : run().effects("magic stars.mp3"))
        if (effect.value("loop", false)) loops.push_back(effect);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_TRUE(run().stopped(loops[0]));
}

TEST_F(AnimalRaceWonE2e, NextRunsLevelTwoWithTheSameAnimalAndNoChoiceScreen) {
    const json next = run().dump("next.json");
    ASSERT_TRUE(next.is_object());
    EXPECT_EQ(onScreenCount(next, "blank_box.png"), 0u);
    EXPECT_EQ(nodesWhere(next["scene"], "text", "Level 2").size(), 1u);
    EXPECT_EQ(run().effectTimes("Race_Choose your favourite animal.mp3").size(), 1u) << "asked once, on level 1";
}

}  // namespace
