// The real program on the generated asset pack, through a whole match of the egg shooting game: a
// script goes from the splash through the title screen and the hub to the snail station, taps each
// nest button in turn (the wrong ones lock the buttons for a second, the right ones destroy eggs),
// lets the clock run out, looks at the score board, replays through it and leaves the fresh game
// through Back. The tests read what the run left: the scenes in order, the sounds and host calls and
// when they came, the stored high score and the board as the scene dump shows it.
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

constexpr const char* kEggBoardReplay = "600 280";

std::string buttonTaps() {
    std::ostringstream taps;
    for (int round = 0; round < 2; ++round)
        for (int button = 0; button < 4; ++button) taps << "tap " << 400 + 175 * button << " 175\nwait 1.1\n";
    return taps.str();
}

const GameScriptRun& eggMatch() {
    static const GameScriptRun run = GameScriptRun::make("egg", "11", [](const GameScriptRun& run) {
        std::ostringstream script;
        script << GameScriptLines::intoGame(GameId::EggShooting, "Egg_Shooting", run, "1") << buttonTaps()
               << "# 42 s of clock, 5 s to the board, 1.3 s for it to open\n"
                  "wait 41\n"
                  "expect scene Egg_Shooting\n"
                  "dump " << run.path("board.json") << "\n"
               << GameScriptLines::replayThenBack(kEggBoardReplay, "Egg_Shooting", "0.5");
        return script.str();
    });
    return run;
}

class EggShootingE2e : public GameScriptSuite<&eggMatch> {
protected:
    double sinceGameStart(const json* event) const { return event->at("t").get<double>() - *run().sceneStart("Egg_Shooting"); }
};

TEST_F(EggShootingE2e, FromTheHubToTheGameReplayedAndBackToTheHub) {
    EXPECT_EQ(run().sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld",
                                                              "Egg_Shooting", "Egg_Shooting", "HelloWorld"}));
}

TEST_F(EggShootingE2e, TheMatchEndsOnTheFortySecondTickAndKeepsTheScoreAtOnce) {
    const auto cannon = run().eventsWhere("effect", "file", "cannon burst.ogg");
    ASSERT_FALSE(cannon.empty()) << "no button matched the head egg";
    EXPECT_LT(cannon.size(), 8u) << "every tap fired, the wrong ones too";

    const auto over = run().eventsWhere("effect", "file", "Game_Over.ogg");
    ASSERT_EQ(over.size(), 1u);
    EXPECT_NEAR(sinceGameStart(over[0]), 42, 0.05);
    const auto language = run().eventsWhere("host", "method", "call_multilang");
    ASSERT_EQ(language.size(), 2u) << "at launch and at the end of the match";
    EXPECT_EQ(language.back()->at("args")[0], "13");
    EXPECT_NEAR(sinceGameStart(language.back()), 42, 0.05);

    const auto stored = run().eventsWhere("store", "key", "highscore_egg");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->at("value").get<int>(), static_cast<int>(cannon.size())) << "single-shell eggs";
    EXPECT_NEAR(sinceGameStart(stored[0]), 42, 0.05) << "stored with the end of the match, not on the board";
}

TEST_F(EggShootingE2e, TheBoardShowsTheScoreAndTheStoredBest) {
    const json board = run().dump("board.json");
    ASSERT_TRUE(board.is_object());
    const json& scene = board["scene"];
    for (const char* picture : {"Score_board.png", "Scorebg.png", "home.png", "Replay.png"}) {
        const auto found = nodesWhere(scene, "texture", picture);
        ASSERT_EQ(found.size(), 1u) << picture;
        EXPECT_GT(found[0]->at("scale")[1].get<float>(), 0) << picture << " is still folded";
    }
    const int score = static_cast<int>(run().eventsWhere("effect", "file", "cannon burst.ogg").size());
    EXPECT_EQ(nodesWhere(scene, "text", std::to_string(score)).size(), 4u) << "the score, its shadow and both numbers";
    EXPECT_EQ(nodesWhere(scene, "text", "Your \n Score").size(), 1u);
    EXPECT_EQ(nodesWhere(scene, "text", "High \n Score").size(), 1u);
}

}  // namespace
