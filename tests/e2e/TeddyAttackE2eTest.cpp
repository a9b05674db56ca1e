// The real program on the generated asset pack, through a whole match of the teddy attack: a script
// goes from the splash through the title screen and the hub to the snake station, taps over the
// chimneys for a while, lets the time run out, looks at the score board, replays, and leaves the new
// match with the Back key. The tests read what the run left: the scenes in order, the game's sounds,
// the stored best and the board as the scene dump shows it.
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

constexpr const char* kTeddyBoardReplay = "600 280";

// Taps where objects stand when they are up: above each chimney, every few frames, for a while.
std::string tapsOverTheChimneys() {
    std::ostringstream lines;
    const int xs[] = {220, 512, 760};
    const int ys[] = {550, 380, 210};
    for (int round = 0; round < 40; ++round)
        for (int row = 0; row < 3; ++row)
            for (int x : xs) lines << "tap " << x << " " << ys[row] << "\n";
    return lines.str();
}

const GameScriptRun& teddyMatch() {
    static const GameScriptRun run = GameScriptRun::make("teddy", "11", [](const GameScriptRun& run) {
        std::ostringstream script;
        script << GameScriptLines::intoGame(GameId::TeddyAttack, "Teddy_Attack", run)
               << "wait 2.5\n"
                  << tapsOverTheChimneys()
                  << "wait 70\n"
                  "expect scene Teddy_Attack\n"
               << GameScriptLines::captureBoard(run)
               << GameScriptLines::replayThenBack(kTeddyBoardReplay, "Teddy_Attack");
        return script.str();
    });
    return run;
}

using TeddyAttackE2e = GameScriptSuite<&teddyMatch>;

TEST_F(TeddyAttackE2e, FromTheHubThroughAMatchAndAReplayBackToTheHub) {
    EXPECT_EQ(run().sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld",
                                                              "Teddy_Attack", "Teddy_Attack", "HelloWorld"}));
}

TEST_F(TeddyAttackE2e, TheMatchThrowsScoresAndEnds) {
    EXPECT_GT(run().effectCount("TPeep_Out.ogg"), 10u);
    EXPECT_GT(run().effectCount("Hammer_Beat.ogg"), 0u) << "no tap over the chimneys hit an object";
    EXPECT_EQ(run().effectCount("quicker quicker.ogg"), 1u);
    EXPECT_EQ(run().effectCount("wow.ogg"), 1u);
    // The replay's click; the Back key stops every effect.
    EXPECT_EQ(run().effectCount("Main_other button.ogg"), 1u);
    EXPECT_FALSE(run().ofType("effects-stop-all").empty());
    std::vector<json> stored;
    for (const json& event : run().ofType("store"))
        if (event.value("key", "") == "highscore") stored.push_back(event);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_GT(stored[0]["value"].get<int>(), 0);
}

TEST_F(TeddyAttackE2e, TheBoardShowsTheScoreAndTheBest) {
    const json board = run().dump("board.json");
    ASSERT_TRUE(board.is_object());
    const json& scene = board["scene"];
    int best = 0;
    for (const json& event : run().ofType("store"))
        if (event.value("key", "") == "highscore") best = event["value"].get<int>();
    EXPECT_EQ(labelsReading(scene, std::to_string(best)).size(), 4u)
        << "the score display's two copies and the board's two numbers";
    EXPECT_EQ(labelsReading(scene, "Your \n Score").size(), 1u);
    EXPECT_EQ(labelsReading(scene, "High \n Score").size(), 1u);

    EXPECT_TRUE(run().frameShot("board.png"));
}

}  // namespace
