// The real program on the generated asset pack, through two basketball matches: a script goes from
// the splash through the title screen and the hub to the basketball station, throws one ball high
// through all three hoops, lets the match run out, looks at the board and taps its replay button;
// the second match goes by without a throw, its board is looked at and the Back key leads to the
// hub. The tests read what the run left: the scenes in order, the sounds, the stored best and the
// boards as the scene dumps show them.
//
// The program runs once for the whole suite; every test fails when the pack has not been generated.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameScriptLines.h"
#include "GameScriptRun.h"

using nlohmann::json;

namespace {

constexpr const char* kBasketballBoardReplay = "600 275";

const GameScriptRun& basketballMatches() {
    static const GameScriptRun run = GameScriptRun::make("basketball", "5", [](const GameScriptRun& run) {
        std::ostringstream script;
        script << GameScriptLines::intoGame(GameId::Basketball, "Basketball1", run)
               << "# a quick drag straight up: the ball rises above the top hoop\n"
                  "drag 512 125 512 425 0.1667\n"
                  "wait 1\n"
                  "screenshot " << run.path("playing.png") << "\n"
                  "wait 51\n"
                  "expect scene Basketball1\n"
               << GameScriptLines::captureBoard(run, "won-board")
               << GameScriptLines::tapInto(kBasketballBoardReplay, "Basketball1")
               << "wait 52\n"
                  "dump " << run.path("empty-board.json") << "\n"
               << GameScriptLines::backToHub();
        return script.str();
    });
    return run;
}

using BasketballE2e = GameScriptSuite<&basketballMatches>;

std::vector<std::string> boardTexts(const std::string& dumpName) {
    const json board = basketballMatches().dump(dumpName);
    std::vector<const json*> labels;
    if (board.is_object())
        collectNodes(
            board["scene"], [](const json& node) { return node.contains("text"); }, labels);
    std::vector<std::string> texts;
    for (const json* label : labels) texts.push_back(label->value("text", ""));
    return texts;
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(BasketballE2e, FromTheHubToTwoMatchesAndBackToTheHub) {
    EXPECT_EQ(run().sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld",
                                                              "Basketball1", "Basketball1", "HelloWorld"}));
}

TEST_F(BasketballE2e, TheHighThrowScoresThreeAndTheBestIsStoredOnce) {
    const auto stores = run().eventsWhere("store", "key", "Best_basket");
    ASSERT_EQ(stores.size(), 1u) << "the empty second match stores nothing";
    EXPECT_EQ(stores[0]->value("value", -1), 3);
    EXPECT_EQ(run().eventsWhere("effect", "file", "basket ball.ogg").size(), 1u);

    const auto loops = run().eventsWhere("effect", "file", "basket movements.ogg");
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(run().eventsWhere("effect-stop", "id", loops[0]->at("id")).size(), 1u)
        << "the hoop loop ends with its match";
    EXPECT_EQ(run().eventsWhere("effect", "file", "Go Go go.ogg").size(), 2u) << "each match starts with it";
}

TEST_F(BasketballE2e, TheBoardsShowTheGoalsBesideTheBest) {
    const auto won = boardTexts("won-board.json");
    EXPECT_TRUE(contains(won, "Your \n Goal"));
    EXPECT_TRUE(contains(won, "Best \n Goal"));
    EXPECT_TRUE(contains(won, "3")) << "own and best goals";
    EXPECT_FALSE(contains(won, "00")) << "the count-up is over";

    const auto empty = boardTexts("empty-board.json");
    EXPECT_TRUE(contains(empty, "00")) << "no count-up for no goals";
    EXPECT_TRUE(contains(empty, "3")) << "the best from the first match";

    for (const char* shot : {"playing.png", "won-board.png"}) EXPECT_TRUE(run().frameShot(shot));
}

}  // namespace
