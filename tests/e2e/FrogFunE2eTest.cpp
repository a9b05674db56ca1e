// The real program on the generated asset pack, through a play of frog fun: a script goes from the
// splash through the title screen and the hub to the frog station, jumps, lets the clock run out,
// looks at the score board, replays through its button and leaves the fresh game with the Back key.
// The tests read what the run left: the scenes in order, the game's sounds and when they came, and
// the board as the scene dump shows it.
//
// The program runs once for the whole suite; every test fails when the pack has not been generated.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameScriptLines.h"
#include "GameScriptRun.h"
#include "HubRoute.h"

using nlohmann::json;

namespace {

constexpr const char* kFrogBoardReplay = "600 275";

const GameScriptRun& frogRun() {
    static const GameScriptRun run = GameScriptRun::make("frog", "11", [](const GameScriptRun& run) {
        // Without a route to the frog station there is no script, and every test fails on it.
        const std::string route = HubRoute::toStation(GameId::FrogFun, run.work.string());
        if (route.empty()) return std::string();
        std::ostringstream script;
        script << route <<
                  "wait 0.5\n"
                  "expect scene FrogFun\n"
                  "# a long jump from the starting stand lands on the first of the row\n"
                  "tap 800 400\n"
                  "wait 0.6\n"
                  "tap 300 400\n"
                  "wait 3\n"
                  "wait 20\n"
                  "expect scene FrogFun\n"
                  "dump " << run.path("board.json") << "\n"
               << GameScriptLines::replayThenBack(kFrogBoardReplay, "FrogFun");
        return script.str();
    });
    return run;
}

using FrogFunE2e = GameScriptSuite<&frogRun>;

TEST_F(FrogFunE2e, FromTheHubToTheGameReplayedAndBackToTheHub) {
    EXPECT_EQ(run().sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld", "FrogFun",
                                                              "FrogFun", "HelloWorld"}));
}

TEST_F(FrogFunE2e, TheStartVoiceTheJumpsAndTheEndOfTheClock) {
    const std::vector<double> starts = run().sceneStarts("FrogFun");
    ASSERT_EQ(starts.size(), 2u);
    const auto voice = run().effectTimes("hey collect the coins.ogg");
    ASSERT_GE(voice.size(), 1u);
    EXPECT_NEAR(voice[0] - starts[0], 0.5, 0.05);
    const auto longJump = run().effectTimes("frog_frog jump on tap.ogg");
    ASSERT_EQ(longJump.size(), 1u);
    EXPECT_EQ(run().effectTimes("frog jump on tap.ogg").size(), 1u);
    // Encouragement at 14, 9 and 4 seconds left (no coins for praise on this road).
    std::size_t progress = 0;
    for (const char* file : {"quicker quicker.ogg", "move the frog faster.ogg", "good works.ogg", "jump jump.ogg",
                             "keep going.ogg", "marvelous.ogg"})
        progress += run().effectTimes(file).size();
    EXPECT_EQ(progress, 3u);
}

TEST_F(FrogFunE2e, TheBoardShowsBothScoresAndHasNoNextButton) {
    const json board = run().dump("board.json");
    ASSERT_TRUE(board.is_object());
    const json& scene = board["scene"];
    auto showing = [&](const std::string& file) { return nodesWhere(scene, "texture", file).size(); };
    EXPECT_EQ(showing("frog_Lev_comp_board.png"), 1u);
    EXPECT_GE(showing("Level_Complete_home.png"), 1u);  // normal and selected pictures
    EXPECT_GE(showing("Level_Complete_Replay.png"), 1u);
    EXPECT_EQ(showing("Level_Complete_next.png"), 0u);
    EXPECT_EQ(showing("next.png"), 0u) << "the end of the chain has no next shortcut";
    EXPECT_EQ(showing("menu.png"), 1u);
    for (const char* caption : {"Your \n Score", "Best \n Score"})
        EXPECT_EQ(nodesWhere(scene, "text", caption).size(), 1u) << caption;
}

}  // namespace
