// The real program on the generated asset pack, through a level of the lion ring jump: a script goes
// from the splash through the title screen and the hub to the lion station, holds the forward button
// until the lion runs into the first fire, looks at the failed board, replays, and leaves the fresh
// game with the Back key. The tests read what the run left: the scenes in order, the sounds, and the
// board as the scene dump shows it.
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

// The script's touches, in reference units of the window.
constexpr const char* kForward = "200 130";
constexpr const char* kLionFailedBoardReplay = "600 290";

const GameScriptRun& lionRun() {
    static const GameScriptRun run = GameScriptRun::make("lion", "11", [](const GameScriptRun& run) {
        std::ostringstream script;
        script << GameScriptLines::intoGame(GameId::LionRingJump, "HelloWorld_lion", run) <<
                  "screenshot " << run.path("start.png") << "\n"
                  "down " << kForward << "\n"
                  "wait 1.5\n"
                  "screenshot " << run.path("running.png") << "\n"
                  "wait 8\n"
                  "up " << kForward << "\n"
                  "wait 1\n"
               << GameScriptLines::captureBoard(run)
               << GameScriptLines::replayThenBack(kLionFailedBoardReplay, "HelloWorld_lion");
        return script.str();
    });
    return run;
}

using LionE2e = GameScriptSuite<&lionRun>;

TEST_F(LionE2e, FromTheHubThroughAReplayAndBackToTheHub) {
    EXPECT_EQ(run().sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld",
                                                              "HelloWorld_lion", "HelloWorld_lion", "HelloWorld"}));
}

TEST_F(LionE2e, TheRunEndsInFireAndTheFailedBoard) {
    EXPECT_EQ(run().effectCount("you need to pass the lion through the ring.ogg"), 2u) << "once per game";
    EXPECT_EQ(run().effectCount("Oops.ogg"), 1u);
    EXPECT_EQ(run().effectCount("level fail pop up.ogg"), 1u);
    EXPECT_EQ(run().effectCount("level complete.ogg"), 0u);
    // The forward button's click, then the board's replay picture.
    EXPECT_EQ(run().effectCount("Main_other button.ogg"), 2u);

    const json board = run().dump("board.json");
    ASSERT_TRUE(board.is_object());
    EXPECT_EQ(nodesWhere(board["scene"], "text", "LEVEL FAILED").size(), 1u);
    for (const char* shot : {"start.png", "running.png", "board.png"}) EXPECT_TRUE(run().frameShot(shot));
}

}  // namespace
