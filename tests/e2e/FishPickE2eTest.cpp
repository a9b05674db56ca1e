// The real program on the generated asset pack, through the fish pick from the hub's cat station to
// both boards: one run lets the clock run out with the ring up and leaves the failed board through
// its home button; the other holds the reel down for the whole level (the seed sends enough low
// fish of every colour through the lowered ring), takes the completed board's next button to level
// 2 and leaves through Back. The tests read the scenes in order, the sounds and the boards' dumps.
//
// Each program runs once for the whole suite; every test fails when the pack has not been generated.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameScriptLines.h"
#include "GameScriptRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kReelButton = "943 130";
constexpr const char* kFishBoardHome = "400 295";
constexpr const char* kBoardSecond = "600 295";

// Both games start at the fish station.
std::string atTheStation(const GameScriptRun& run) {
    return GameScriptLines::intoGame(GameId::FishPick, "FishPick", run);
}

const GameScriptRun& lostGame() {
    static const GameScriptRun run = GameScriptRun::make("fish-lost", "11", [](const GameScriptRun& r) {
        return atTheStation(r) + "wait 101.5\nexpect scene FishPick\n" + GameScriptLines::captureBoard(r) +
               GameScriptLines::tapInto(kFishBoardHome, "mainscreen");
    });
    return run;
}

const GameScriptRun& wonGame() {
    static const GameScriptRun run = GameScriptRun::make("fish-won", "8", [](const GameScriptRun& r) {
        return atTheStation(r) +
               std::string("down ") + kReelButton + "\nwait 101\nup " + kReelButton +
               "\nexpect scene FishPick\ndump " + r.path("board.json") + "\n" +
               GameScriptLines::tapInto(kBoardSecond, "FishPick") + "dump " + r.path("next.json") + "\n" +
               GameScriptLines::backToHub();
    });
    return run;
}

// Where the board layer stands: the layer holding the board picture.
bool boardShown(const json& dump) {
    const std::vector<const json*> found = nodesWhere(dump["scene"], "texture", "Level_Complete_bg1.png");
    if (found.size() != 1) return false;
    const json& box = found[0]->at("box");
    return box[0].get<float>() >= 0 && box[0].get<float>() < 480;
}

using FishPickE2e = GameScriptRunsSuite<&lostGame, &wonGame>;

TEST_F(FishPickE2e, TheClockRunsOutAndTheFailedBoardsHomeLeadsToTheTitle) {
    const GameScriptRun& run = lostGame();
    ASSERT_EQ(run.program.status, 0) << run.program.err;
    EXPECT_EQ(run.sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld",
                                                            "FishPick", "mainscreen"}));
    const double start = *run.sceneStart("FishPick");
    const auto voice = run.effectTimes("you need to pass the fish from the ring.ogg");
    ASSERT_EQ(voice.size(), 1u);
    EXPECT_NEAR(voice[0] - start, 1.0, 0.05);
    const auto fail = run.effectTimes("fish_level fail pop up.ogg");
    ASSERT_EQ(fail.size(), 1u);
    EXPECT_NEAR(fail[0] - start, 101, 0.05) << "the tick that shows 0";
    EXPECT_TRUE(run.effectTimes("fish_level complete.ogg").empty());
    const json board = run.dump("board.json");
    ASSERT_TRUE(board.is_object());
    EXPECT_TRUE(boardShown(board));
    EXPECT_EQ(labelsReading(board["scene"], "Level Failed").size(), 1u);
    EXPECT_EQ(labelsReading(board["scene"], "0").size(), 1u) << "the clock";
    EXPECT_TRUE(fs::is_regular_file(run.path("board.png")));
}

TEST_F(FishPickE2e, TheReelHeldDownCompletesTheLevelAndNextOpensLevelTwo) {
    const GameScriptRun& run = wonGame();
    ASSERT_EQ(run.program.status, 0) << run.program.err;
    EXPECT_EQ(run.sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld",
                                                            "FishPick", "FishPick", "HelloWorld"}));
    EXPECT_EQ(run.effectTimes("spining reel ( button press ).ogg").size(), 1u);
    ASSERT_EQ(run.effectTimes("fish_level complete.ogg").size(), 1u);
    EXPECT_TRUE(run.effectTimes("fish_level fail pop up.ogg").empty());
    EXPECT_GE(run.effectTimes("fish_fish jump.ogg").size(), 4u) << "a jump for each band before the last";
    const json board = run.dump("board.json");
    ASSERT_TRUE(board.is_object());
    EXPECT_TRUE(boardShown(board));
    EXPECT_EQ(labelsReading(board["scene"], "Level Completed").size(), 1u);
    const json next = run.dump("next.json");
    ASSERT_TRUE(next.is_object());
    EXPECT_EQ(labelsReading(next["scene"], "Level 2").size(), 1u);
    EXPECT_FALSE(boardShown(next));
}

}  // namespace
