// The real program on the generated asset pack, through a whole round of the duck shooting game: a
// script goes from the splash through the title screen and the hub to the duck station, shoots at
// the river, lets the minute run out, looks at the score board, replays through its replay picture
// and leaves the fresh round through Back. The tests read what the run left: the scenes in order,
// the game's sounds, the board as the scene dump shows it and the stored best score.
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

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "HubRoute.h"
#include "ProgramRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool packPresent() { return fs::is_directory(TAMBOREE_ASSET_PACK); }

constexpr const char* kBoardReplay = "600 280";

struct DuckRun {
    fs::path work;
    ProgramRun program;
    std::vector<json> events;

    std::string path(const std::string& name) const { return (work / name).string(); }

    static const DuckRun& shared() {
        static const DuckRun run = make();
        return run;
    }

    static DuckRun make() {
        DuckRun run;
        run.work = fs::temp_directory_path() / ("tamboree-duck-e2e-" + std::to_string(::getpid()));
        fs::remove_all(run.work);
        fs::create_directories(run.work);
        const std::string script = run.path("duck-round.txt");
        std::ofstream(script) << HubRoute::toStation(GameId::DuckShooting, run.work.string())
                              << "wait 0.5\n"
                                 "expect scene DuckShooting\n"
                                 "tap 300 330\n"
                                 "wait 0.5\n"
                                 "tap 700 450\n"
                                 "wait 60\n"
                                 "expect scene DuckShooting\n"
                                 "wait 1.5\n"
                                 "dump "
                              << run.path("board.json")
                              << "\n"
                                 "screenshot "
                              << run.path("board.png")
                              << "\n"
                                 "tap "
                              << kBoardReplay
                              << "\n"
                                 "frames 2\n"
                                 "expect scene DuckShooting\n"
                                 "wait 1\n"
                                 "back\n"
                                 "frames 2\n"
                                 "expect scene HelloWorld\n";
        run.program = ProgramRun::run(
            {"--headless", "--assets", TAMBOREE_ASSET_PACK, "--data", run.path("data"), "--seed", "11",
             "--lang", "en", "--script", script, "--events", run.path("events.jsonl")},
            run.work.string());
        std::ifstream log(run.path("events.jsonl"));
        for (std::string line; std::getline(log, line);)
            run.events.push_back(json::parse(line, nullptr, false));
        return run;
    }

    std::vector<std::string> sceneClasses() const {
        std::vector<std::string> classes;
        for (const json& event : events)
            if (event.is_object() && event.value("type", "") == "scene")
                classes.push_back(event.value("class", ""));
        return classes;
    }

    std::optional<double> sceneStart(const std::string& layerClass) const {
        for (const json& event : events)
            if (event.is_object() && event.value("type", "") == "scene" &&
                event.value("class", "") == layerClass)
                return event["t"].get<double>();
        return std::nullopt;
    }

    std::vector<double> effectTimes(const std::string& file) const {
        std::vector<double> times;
        for (const json& event : events)
            if (event.is_object() && event.value("type", "") == "effect" && event.value("file", "") == file)
                times.push_back(event["t"].get<double>());
        return times;
    }

    json readJson(const std::string& name) const {
        std::ifstream in(path(name));
        return json::parse(in, nullptr, false);
    }
};

class DuckShootingE2e : public testing::Test {
protected:
    static void TearDownTestSuite() {
        if (packPresent()) fs::remove_all(DuckRun::shared().work);
    }
    void SetUp() override {
        ASSERT_TRUE(packPresent()) << "no asset pack at " << TAMBOREE_ASSET_PACK
                                   << " (the build makes it: cmake --build BUILD --target asset_pack)";
        ASSERT_EQ(run().program.status, 0) << run().program.err;
    }
    static const DuckRun& run() { return DuckRun::shared(); }
};

void collect(const json& node, const std::function<bool(const json&)>& test,
             std::vector<const json*>& found) {
    if (test(node)) found.push_back(&node);
    if (node.contains("children"))
        for (const json& child : node["children"]) collect(child, test, found);
}

std::vector<const json*> nodesWith(const json& scene, const std::string& key, const std::string& value) {
    std::vector<const json*> found;
    collect(
        scene, [&](const json& node) { return node.value(key, "") == value; }, found);
    return found;
}

TEST_F(DuckShootingE2e, FromTheHubThroughReplayAndBackToTheHub) {
    EXPECT_EQ(run().sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld",
                                                              "DuckShooting", "DuckShooting", "HelloWorld"}));
}

TEST_F(DuckShootingE2e, TheRoundSpeaksShootsAndEnds) {
    const double start = *run().sceneStart("DuckShooting");
    const auto instruction = run().effectTimes("friends you need to shoot the duck.ogg");
    ASSERT_EQ(instruction.size(), 2u) << "one for each round";
    EXPECT_NEAR(instruction[0] - start, 0, 0.05);
    EXPECT_EQ(run().effectTimes("Duckgame_canon_burst.ogg").size(), 2u);
    // The boat sets out at 20, 40 and 60 s of the first round: its timer runs in the frame of time-up
    // before play ends, and never again.
    EXPECT_EQ(run().effectTimes("watch save the cat.ogg").size(), 3u);
    EXPECT_EQ(run().effectTimes("Main_other button.ogg").size(), 1u) << "the board's replay";
}

// The shots went to open water: a score of 0 is no new best, so nothing is stored.
TEST_F(DuckShootingE2e, TheBoardShowsTheScoresAndNoBestIsStoredForNothing) {
    const json board = run().readJson("board.json");
    ASSERT_TRUE(board.is_object());
    const json& scene = board["scene"];
    for (const char* file : {"level_complete_board.png", "LEVEL_COMPLETE.png", "home.png", "Replay.png"})
        EXPECT_EQ(nodesWith(scene, "texture", file).size(), 1u) << file;
    EXPECT_EQ(nodesWith(scene, "text", "Your \n Score").size(), 1u);
    EXPECT_EQ(nodesWith(scene, "text", "High \n Score").size(), 1u);

    EXPECT_EQ(nodesWith(scene, "text", "0").size(), 4u) << "both score copies, own score and best";
    const json settings = run().readJson("data/settings.json");
    EXPECT_FALSE(settings.is_object() && settings.contains("highscore_duck"));

    SDL_Surface* shot = IMG_Load(run().path("board.png").c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 960);
    EXPECT_EQ(shot->h, 640);
    SDL_FreeSurface(shot);
}

}  // namespace
