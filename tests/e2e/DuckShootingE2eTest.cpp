// The real program on the generated asset pack, through a whole round of the duck shooting game: a
// script goes from the splash through the title screen and the hub to the duck station, shoots at
// the river, lets the minute run out, looks at the score board, replays through its replay picture
// and leaves the fresh round through Back. The tests read what the run left: the scenes in order,
// the game's sounds, the board as the scene dump shows it and the stored best score.
//
// The program runs once for the whole suite; every test fails when the pack has not been generated.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameScriptLines.h"
#include "GameScriptRun.h"

using nlohmann::json;

namespace {

constexpr const char* kDuckBoardReplay = "600 280";

const GameScriptRun& duckRound() {
    static const GameScriptRun run = GameScriptRun::make("duck", "11", [](const GameScriptRun& run) {
        std::ostringstream script;
        script << GameScriptLines::intoGame(GameId::DuckShooting, "DuckShooting", run)
               << "tap 300 330\n"
                  "wait 0.5\n"
                  "tap 700 450\n"
                  "wait 60\n"
                  "expect scene DuckShooting\n"
                  "wait 1.5\n"
               << GameScriptLines::captureBoard(run)
               << GameScriptLines::replayThenBack(kDuckBoardReplay, "DuckShooting");
        return script.str();
    });
    return run;
}

using DuckShootingE2e = GameScriptSuite<&duckRound>;

TEST_F(DuckShootingE2e, FromTheHubThroughReplayAndBackToTheHub) {
    EXPECT_EQ(run().sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld",
                                                              "DuckShooting", "DuckShooting", "HelloWorld"}));
}

TEST_F(DuckShootingE2e, TheRoundSpeaksShootsAndEnds) {
    const double start = *run().sceneStart("DuckShooting");
    const auto instruction = run().effectTimes("friends you need to shoot the duck.ogg");
    ASSERT_EQ(instruction.size(), 2u) << "one for each round";
    EXPECT_NEAR(instruction[0] - start, 0, 0.05);
    EXPECT_EQ(run().effectTimes("Duckgame_canon_burst.ogg").size(), 2u);
    // The boat sets out at 20, 40 and 60 s of the first round: its timer runs in the frame of time-up
    // before play ends, and never again.
    EXPECT_EQ(run().effectTimes("watch save the cat.ogg").size(), 3u);
    EXPECT_EQ(run().effectTimes("Main_other button.ogg").size(), 1u) << "the board's replay";
}

// The shots went to open water: a score of 0 is no new best, so nothing is stored.
TEST_F(DuckShootingE2e, TheBoardShowsTheScoresAndNoBestIsStoredForNothing) {
    const json board = run().dump("board.json");
    ASSERT_TRUE(board.is_object());
    const json& scene = board["scene"];
    for (const char* file : {"level_complete_board.png", "LEVEL_COMPLETE.png", "home.png", "Replay.png"})
        EXPECT_EQ(nodesWhere(scene, "texture", file).size(), 1u) << file;
    EXPECT_EQ(nodesWhere(scene, "text", "Your \n Score").size(), 1u);
    EXPECT_EQ(nodesWhere(scene, "text", "High \n Score").size(), 1u);

    EXPECT_EQ(nodesWhere(scene, "text", "0").size(), 4u) << "both score copies, own score and best";
    const json settings = run().dump("data/settings.json");
    EXPECT_FALSE(settings.is_object() && settings.contains("highscore_duck"));

    EXPECT_TRUE(run().frameShot("board.png"));
}

}  // namespace
