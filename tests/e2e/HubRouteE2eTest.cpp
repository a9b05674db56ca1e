// The route to a hub station that every game's end-to-end test starts with: for each of the eleven
// stations, wherever the hub has it, the drags bring its touch area on screen and the tap hits a
// station (its sound plays); the rabbit's opens the rabbit game.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HubRoute.h"
#include "ProgramRun.h"
#include "menus/GameRegistry.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// What runRoute keeps of one program run. The status starts at -1, so a result that was never
// filled in cannot pass for a clean exit.
struct StationRun {
    int status = -1;
    std::string err;
    std::vector<json> events;
};

StationRun runRoute(const std::string& route, const fs::path& work) {
    const std::string script = (work / "route.txt").string(), events = (work / "events.jsonl").string();
    // The unnamed stream is destroyed at the end of this statement, which closes the script before
    // the program opens it. The added half second outlasts the 0.2 s a station takes to open its
    // game, so the game's scene still reaches the log.
    std::ofstream(script) << route << "wait 0.5\n";
    const ProgramRun program = ProgramRun::run({"--headless", "--assets", TAMBOREE_ASSET_PACK, "--data",
                                                (work / "data").string(), "--seed", "5", "--lang", "en", "--events",
                                                events, "--script", script},
                                               work.string());
    StationRun run{program.status, program.err, {}};
    std::ifstream in(events);
    // With exceptions off, a line that is not JSON is kept as a discarded value instead of ending
    // the test here.
    for (std::string line; std::getline(in, line);) run.events.push_back(json::parse(line, nullptr, false));
    return run;
}

class HubRouteE2e : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(TAMBOREE_ASSET_PACK))
            << "no asset pack at " << TAMBOREE_ASSET_PACK << " (the build makes it: cmake --build BUILD --target asset_pack)";
        // The process id and the station's number keep the folders of tests running side by side
        // apart.
        work_ = fs::temp_directory_path() /
                ("tamboree-hub-route-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
        fs::remove_all(work_);
        fs::create_directories(work_);
    }
    void TearDown() override { fs::remove_all(work_); }
    fs::path work_;
};

TEST_P(HubRouteE2e, ReachesTheStation) {
    const GameId game = static_cast<GameId>(GetParam());
    std::string why;
    const std::string route = HubRoute::toStation(game, work_.string(), &why);
    ASSERT_FALSE(route.empty()) << why;
    const StationRun run = runRoute(route, work_);
    ASSERT_EQ(run.status, 0) << run.err;
    // The station's sound, after the hub came in.
    std::size_t hubAt = 0;
    // Each later match overwrites the index, so the last hub scene counts. 0 doubles as "not
    // found", which works because the splash's scene comes before the hub's.
    for (std::size_t i = 0; i < run.events.size(); ++i)
        if (run.events[i].value("type", "") == "scene" && run.events[i].value("class", "") == "HelloWorld") hubAt = i;
    ASSERT_GT(hubAt, 0u) << "the hub never ran";
    int stationSounds = 0;
    std::string lastScene;
    // Starting at the hub's own scene event leaves out earlier sounds and makes the hub the first
    // value of lastScene; a game that opens then replaces it.
    for (std::size_t i = hubAt; i < run.events.size(); ++i) {
        const json& event = run.events[i];
        if (event.value("type", "") == "effect" && event.value("file", "") == "Main_play button.mp3") ++stationSounds;
        if (event.value("type", "") == "scene") lastScene = event.value("class", "");
    }
    EXPECT_EQ(stationSounds, 1) << "the tap missed every station";
    // The sound alone proves that some station was hit, not which one; the rabbit's run also
    // checks the scene that opened.
    if (game == GameId::RabbitGame) {
        EXPECT_EQ(lastScene, GameRegistry::layerClassName(game));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStation, HubRouteE2e, testing::Range(0, kGameCount),
                         [](const testing::TestParamInfo<int>& info) {
                             // The layer class name becomes the end of the test's name, so it has
                             // to be unique among the games and hold only characters gtest
                             // accepts.
                             return std::string(GameRegistry::layerClassName(static_cast<GameId>(info.param)));
                         });

}  // namespace
