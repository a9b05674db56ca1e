// The real program on the generated asset pack, through a level of the mouse game: a script goes from
// the splash through the title screen and the hub to the mouse station, swipes the ring up to the
// arrow so that the mouse lands on it, lets the minute run out with one point, looks at the failed
// board, replays and leaves through Back. The tests read what the run left: the scenes in order, the
// game's sounds and when they came, and the board as the scene dump shows it.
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

// The script's touches, in reference units.
constexpr const char* kRing = "510 120";
constexpr const char* kArrow = "512 400";
constexpr const char* kMouseFailedBoardReplay = "600 290";

const GameScriptRun& mouseLevel() {
    static const GameScriptRun run = GameScriptRun::make("mouse", "11", [](const GameScriptRun& run) {
        std::ostringstream script;
        script << GameScriptLines::intoGame(GameId::MouseGame, "MouseGame", run) <<
                  "screenshot " << run.path("play.png") << "\n"
                  "# a swipe from the ring up to the arrow, where level 1 lands\n"
                  "drag " << kRing << " " << kArrow << " 0.1\n"
                  "wait 0.5\n"
                  "screenshot " << run.path("landed.png") << "\n"
                  "wait 61\n"
                  "expect scene MouseGame\n"
               << GameScriptLines::captureBoard(run)
               << GameScriptLines::replayThenBack(kMouseFailedBoardReplay, "MouseGame", "");
        return script.str();
    });
    return run;
}

class MouseE2e : public GameScriptSuite<&mouseLevel> {
protected:
    // Seconds after the mouse game started.
    static double sinceGameStart(double t) { return t - *run().sceneStart("MouseGame"); }
};

TEST_F(MouseE2e, FromTheHubToTheGameReplayedAndBackToTheHub) {
    EXPECT_EQ(run().sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld",
                                                              "MouseGame", "MouseGame", "HelloWorld"}));
}

TEST_F(MouseE2e, TheMouseLandsAndTheFailedBoardComesAfterTheMinute) {
    const auto start = run().effectTimes("hey jump the mouse on the ring.ogg");
    ASSERT_EQ(start.size(), 2u) << "once per mouse game";
    EXPECT_NEAR(sinceGameStart(start[0]), 0, 0.05);
    EXPECT_TRUE(run().effectTimes("rat fall in water.ogg").empty()) << "the swipe at the arrow landed";
    std::size_t praise = 0;
    for (const char* voice : {"yes yes.ogg", "very nice.ogg", "good going.ogg", "you doing good keep going.ogg"})
        praise += run().effectTimes(voice).size();
    EXPECT_EQ(praise, 1u);

    const auto fail = run().effectTimes("level fail pop up.ogg");
    ASSERT_EQ(fail.size(), 1u);
    EXPECT_NEAR(sinceGameStart(fail[0]), 61, 0.05) << "the tick after the clock shows 0";
    EXPECT_TRUE(run().effectTimes("level complete.ogg").empty());
    EXPECT_EQ(run().effectTimes("Main_other button.ogg").size(), 1u) << "the replay button";
}

TEST_F(MouseE2e, TheFailedBoardShowsTheScoreAndOffersHomeAndReplayOnly) {
    const json board = run().dump("board.json");
    ASSERT_TRUE(board.is_object());
    const json& scene = board["scene"];
    EXPECT_EQ(nodesShowing(scene, "level_complete_board.png").size(), 1u);
    EXPECT_EQ(nodesShowing(scene, "home.png").size(), 1u);
    EXPECT_EQ(nodesShowing(scene, "Replay.png").size(), 1u);
    // The one "next.png" is the corner shortcut.
    ASSERT_EQ(nodesShowing(scene, "next.png").size(), 1u);
    EXPECT_LT(nodesShowing(scene, "next.png")[0]->at("pos")[0].get<float>(), 60);
    for (const char* text : {"LEVEL FAILED", "1"}) EXPECT_FALSE(nodesWhere(scene, "text", text).empty()) << text;
    for (const char* shot : {"play.png", "landed.png", "board.png"}) EXPECT_TRUE(run().frameShot(shot));
}

}  // namespace
