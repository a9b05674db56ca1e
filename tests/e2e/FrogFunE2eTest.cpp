// The real program on the generated asset pack, through a play of frog fun: a script goes from the
// splash through the title screen and the hub to the frog station, jumps, lets the clock run out,
// looks at the score board, replays through its button and leaves the fresh game with the Back key.
// The tests read what the run left: the scenes in order, the game's sounds and when they came, and
// the board as the scene dump shows it.
//
// The program runs once for the whole suite; every test fails when the pack has not been generated.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HubRoute.h"
#include "ProgramRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool packPresent() { return fs::is_directory(TAMBOREE_ASSET_PACK); }

struct FrogRun {
    fs::path work;
    std::string route;
    ProgramRun program;
    std::vector<json> events;

    std::string path(const std::string& name) const { return (work / name).string(); }

    static const FrogRun& shared() {
        static const FrogRun run = make();
        return run;
    }

    static FrogRun make() {
        FrogRun run;
        run.work = fs::temp_directory_path() / ("tamboree-frog-e2e-" + std::to_string(::getpid()));
        fs::remove_all(run.work);
        fs::create_directories(run.work);
        if (!packPresent()) return run;
        run.route = HubRoute::toStation(GameId::FrogFun, run.work.string());
        const std::string script = run.path("frog-play.txt");
        std::ofstream(script) << run.route <<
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
                                 "# the board's replay button\n"
                                 "tap 600 275\n"
                                 "frames 2\n"
                                 "expect scene FrogFun\n"
                                 "wait 1\n"
                                 "back\n"
                                 "frames 2\n"
                                 "expect scene HelloWorld\n";
        run.program = ProgramRun::run({"--headless", "--assets", TAMBOREE_ASSET_PACK, "--data", run.path("data"),
                                       "--seed", "11", "--lang", "en", "--script", script, "--events",
                                       run.path("events.jsonl")},
                                      run.work.string());
        std::ifstream log(run.path("events.jsonl"));
        for (std::string line; std::getline(log, line);) run.events.push_back(json::parse(line, nullptr, false));
        return run;
    }

    std::vector<std::string> sceneClasses() const {
        std::vector<std::string> classes;
        for (const json& event : events)
            if (event.is_object() && event.value("type", "") == "scene") classes.push_back(event.value("class", ""));
        return classes;
    }

    std::vector<double> sceneStarts(const std::string& layerClass) const {
        std::vector<double> times;
        for (const json& event : events)
            if (event.is_object() && event.value("type", "") == "scene" && event.value("class", "") == layerClass)
                times.push_back(event["t"].get<double>());
        return times;
    }

    std::vector<double> effectTimes(const std::string& file) const {
        std::vector<double> times;
        for (const json& event : events)
            if (event.is_object() && event.value("type", "") == "effect" && event.value("file", "") == file)
                times.push_back(event["t"].get<double>());
        return times;
    }

    json dump(const std::string& name) const {
        std::ifstream in(path(name));
        return json::parse(in, nullptr, false);
    }
};

class FrogFunE2e : public testing::Test {
protected:
    static void TearDownTestSuite() { fs::remove_all(FrogRun::shared().work); }
    void SetUp() override {
        ASSERT_TRUE(packPresent()) << "no asset pack at " << TAMBOREE_ASSET_PACK
                                   << " (the build makes it: cmake --build BUILD --target asset_pack)";
        ASSERT_FALSE(run().route.empty()) << "no route to the frog station";
        ASSERT_EQ(run().program.status, 0) << run().program.err;
    }
    static const FrogRun& run() { return FrogRun::shared(); }
};

void collect(const json& node, const std::function<bool(const json&)>& test, std::vector<const json*>& found) {
    if (test(node)) found.push_back(&node);
    if (node.contains("children"))
        for (const json& child : node["children"]) collect(child, test, found);
}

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
    auto showing = [&](const std::string& file) {
        std::vector<const json*> found;
        collect(scene, [&](const json& node) { return node.value("texture", "") == file; }, found);
        return found.size();
    };
    EXPECT_EQ(showing("frog_Lev_comp_board.png"), 1u);
    EXPECT_GE(showing("Level_Complete_home.png"), 1u);  // normal and selected pictures
    EXPECT_GE(showing("Level_Complete_Replay.png"), 1u);
    EXPECT_EQ(showing("Level_Complete_next.png"), 0u);
    EXPECT_EQ(showing("next.png"), 0u) << "the end of the chain has no next shortcut";
    EXPECT_EQ(showing("menu.png"), 1u);
    for (const char* caption : {"Your \n Score", "Best \n Score"}) {
        std::vector<const json*> found;
        collect(scene, [&](const json& node) { return node.value("text", "") == caption; }, found);
        EXPECT_EQ(found.size(), 1u) << caption;
    }
}

}  // namespace
