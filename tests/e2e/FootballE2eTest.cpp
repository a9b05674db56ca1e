// The real program on the generated asset pack, through a whole play of penguin football: a script
// goes from the splash through the title screen and the hub to the penguin station, scores on the
// first target, kicks a second ball into the keeper, lets the clock run out, looks at the board and
// taps its home button. A second run leaves a game through the Back key. The tests read what the
// runs left: the scenes in order, the game's sounds and when they came, the stored best and the board
// as the scene dump shows it.
//
// Each program runs once for the whole suite; every test fails when the pack has not been generated.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameScriptLines.h"
#include "GameScriptRun.h"

using nlohmann::json;

namespace {

// The script's swipes and taps, in reference units. The first target hangs at (210, 570); a swipe
// from the ball towards (430, 372) leaves the spot at about 112 degrees in the window's points, the
// kick whose first hop lands there. Straight up the keeper dives into the ball.
constexpr const char* kKickAtFirstTarget = "drag 512 150 430 372 0.2";
constexpr const char* kKickIntoKeeper = "drag 512 150 512 400 0.2";
constexpr const char* kFootballBoardHome = "400 275";

// Both games start at the penguin station.
GameScriptRun footballGame(const std::string& name, const std::function<std::string(const GameScriptRun&)>& game) {
    return GameScriptRun::make(name, "11", [&game](const GameScriptRun& run) {
        return GameScriptLines::intoGame(GameId::PenguinFootball, "football", run) + game(run);
    });
}

const GameScriptRun& playedGame() {
    static const GameScriptRun run = footballGame("football-play", [](const GameScriptRun& r) {
        std::ostringstream lines;
        lines << "wait 1.1\n"
              << kKickAtFirstTarget << "\n"
              << "wait 0.6\n"
                 "screenshot " << r.path("goal.png") << "\n"
                 "wait 2.5\n"
              << kKickIntoKeeper << "\n"
              << "wait 0.6\n"
                 "screenshot " << r.path("miss.png") << "\n"
                 "wait 72\n"
                 "expect scene football\n"
              << GameScriptLines::captureBoard(r)
              << GameScriptLines::tapInto(kFootballBoardHome, "HelloWorld");
        return lines.str();
    });
    return run;
}

const GameScriptRun& gameLeftByBack() {
    static const GameScriptRun run = footballGame("football-back", [](const GameScriptRun&) {
        return "wait 2\n" + GameScriptLines::backToHub();
    });
    return run;
}

class FootballE2e : public GameScriptRunsSuite<&playedGame, &gameLeftByBack> {
protected:
    static const GameScriptRun& played() {
        const GameScriptRun& run = playedGame();
        EXPECT_EQ(run.program.status, 0) << run.program.err;
        return run;
    }
    static double sinceGameStart(double t) { return t - *played().sceneStart("football"); }
};

TEST_F(FootballE2e, FromTheHubToTheGameAndHomeToTheHub) {
    EXPECT_EQ(played().sceneClasses(),
              (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld", "football", "HelloWorld"}));
}

TEST_F(FootballE2e, AGoalAMissAndTheNewBestAreHeardInTurn) {
    const auto start = played().effectTimes("hey you need to make the goal.ogg");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_NEAR(sinceGameStart(start[0]), 0.5, 0.05);
    EXPECT_EQ(played().effectTimes("kick.ogg").size(), 2u);
    EXPECT_EQ(played().effectTimes("ball fall.ogg").size(), 2u);
    const auto praise = played().effectTimes("aha.ogg").size() + played().effectTimes("good job.ogg").size() +
                        played().effectTimes("keep going .ogg").size() +
                        played().effectTimes("you doing nice.ogg").size();
    const auto encouragement = played().effectTimes("be quicker next time.ogg").size() +
                               played().effectTimes("best luck for the next time.ogg").size() +
                               played().effectTimes("better luck next time.ogg").size() +
                               played().effectTimes("oh ops.ogg").size();
    EXPECT_EQ(praise, 1u) << "the first kick scores";
    EXPECT_EQ(encouragement, 1u) << "the second meets the keeper";
    const auto best = played().effectTimes("so many goals.ogg");
    ASSERT_EQ(best.size(), 1u);
    EXPECT_NEAR(sinceGameStart(best[0]), 73.2, 0.05) << "play ends at the 61st tick of the 1.2 s clock";
    bool stored = false;
    for (const json& event : played().ofType("store"))
        if (event.value("key", "") == "Best_Score_football") stored = event["value"] == 1;
    EXPECT_TRUE(stored) << "the one goal is the first best";
}

TEST_F(FootballE2e, TheBoardShowsTheGoalAndTheBest) {
    const json board = played().dump("board.json");
    ASSERT_TRUE(board.is_object());
    const json& scene = board["scene"];
    EXPECT_EQ(labelsReading(scene, "Your \n Goal").size(), 1u);
    EXPECT_EQ(labelsReading(scene, "Best \n Goal").size(), 1u);
    // The score label and the board's own and best values.
    EXPECT_EQ(labelsReading(scene, "1").size(), 3u);
    EXPECT_EQ(labelsReading(scene, "0").size(), 1u) << "the clock";
    for (const char* shot : {"goal.png", "miss.png", "board.png"}) EXPECT_TRUE(played().frameShot(shot));
}

TEST_F(FootballE2e, BackLeavesTheGameForTheHub) {
    const GameScriptRun& run = gameLeftByBack();
    ASSERT_EQ(run.program.status, 0) << run.program.err;
    EXPECT_EQ(run.sceneClasses(),
              (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld", "football", "HelloWorld"}));
    EXPECT_FALSE(run.ofType("effects-stop-all").empty());
}

}  // namespace
