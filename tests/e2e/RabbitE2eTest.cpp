// The real program on the generated asset pack, through a whole level of the rabbit game: a script
// goes from the splash through the title screen and the hub to the rabbit station, picks a carrot,
// throws it beside the rabbit, lets the minute run out, looks at the failed board and taps its home
// picture. The tests read what the run left: the scenes in order, the game's sounds and when they
// came, and the board as the scene dump shows it.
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

// The script's taps, in reference units.
constexpr const char* kBasket = "165 218";
constexpr const char* kFailedBoardHome = "400 290";

const GameScriptRun& rabbitLevel() {
    static const GameScriptRun run = GameScriptRun::make("rabbit", "11", [](const GameScriptRun& run) {
        std::ostringstream script;
        script << GameScriptLines::intoGame(GameId::RabbitGame, "RabbitGame", run) <<
                  "tap " << kBasket << "\n"
                  "wait 0.4\n"
                  "# a quick flick to the far left, where no spot of level 1 lies\n"
                  "drag 512 235 150 650 0.08\n"
                  "wait 60\n"
                  "expect scene RabbitGame\n"
               << GameScriptLines::captureBoard(run) << GameScriptLines::tapInto(kFailedBoardHome, "mainscreen");
        return script.str();
    });
    return run;
}

class RabbitE2e : public GameScriptSuite<&rabbitLevel> {
protected:
    // Seconds after the rabbit game started.
    static double sinceGameStart(double t) { return t - *run().sceneStart("RabbitGame"); }
};

TEST_F(RabbitE2e, FromTheHubToTheGameAndHomeToTheTitle) {
    EXPECT_EQ(run().sceneClasses(),
              (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld", "RabbitGame", "mainscreen"}));
}

TEST_F(RabbitE2e, TheGamesVoicesAndSoundsComeInTurn) {
    const auto hungry = run().effectTimes("rabbit seems to be hungry.ogg");
    const auto feed = run().effectTimes("hey feed the rabbit.ogg");
    ASSERT_EQ(hungry.size() + feed.size(), 1u) << "one start voice";
    EXPECT_NEAR(sinceGameStart(hungry.empty() ? feed[0] : hungry[0]), 0, 0.05);

    const auto pick = run().effectTimes("you need to pick the carrot.ogg");
    ASSERT_EQ(pick.size(), 1u);
    EXPECT_NEAR(sinceGameStart(pick[0]), 1.0, 0.05);

    // The basket's click, then the board's home picture.
    EXPECT_EQ(run().effectTimes("Main_other button.ogg").size(), 2u);
    EXPECT_EQ(run().effectTimes("carrot throw.ogg").size(), 1u);
    EXPECT_TRUE(run().effectTimes("rabbit catch carrot.ogg").empty());

    const auto fail = run().effectTimes("level fail pop up.ogg");
    ASSERT_EQ(fail.size(), 1u);
    EXPECT_NEAR(sinceGameStart(fail[0]), 60.1, 0.05) << "the board comes 0.1 s after the minute";
    EXPECT_TRUE(run().effectTimes("level complete.ogg").empty());
}

TEST_F(RabbitE2e, TheFailedBoardOffersHomeAndReplayOnly) {
    const json board = run().dump("board.json");
    ASSERT_TRUE(board.is_object());
    const json& scene = board["scene"];
    EXPECT_EQ(nodesShowing(scene, "level_complete_board.png").size(), 1u);
    EXPECT_EQ(nodesShowing(scene, "home.png").size(), 1u);
    EXPECT_EQ(nodesShowing(scene, "Replay.png").size(), 1u);
    // The one "next.png" is the corner shortcut.
    ASSERT_EQ(nodesShowing(scene, "next.png").size(), 1u);
    EXPECT_LT(nodesShowing(scene, "next.png")[0]->at("pos")[0].get<float>(), 60);
    EXPECT_EQ(nodesWhere(scene, "text", "LEVEL FAILED").size(), 1u);

    EXPECT_TRUE(run().frameShot("board.png"));
}

}  // namespace
