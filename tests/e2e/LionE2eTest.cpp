// The real program on the generated asset pack, through a level of the lion ring jump: a script goes
// from the splash through the title screen and the hub to the lion station, holds the forward button
// until the lion runs into the first fire, looks at the failed board, replays, and leaves the fresh
// game with the Back key. The tests read what the run left: the scenes in order, the sounds, and the
// board as the scene dump shows it.
//
// The program runs once for the whole suite; every test fails when the pack has not been generated.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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

// The script's touches, in reference units of the window.
constexpr const char* kForward = "200 130";
constexpr const char* kFailedBoardReplay = "600 290";

struct LionRun {
    fs::path work;
    ProgramRun program;
    std::vector<json> events;

    std::string path(const std::string& name) const { return (work / name).string(); }

    static const LionRun& shared() {
        static const LionRun run = make();
        return run;
    }

    static LionRun make() {
        LionRun run;
        run.work = fs::temp_directory_path() / ("tamboree-lion-e2e-" + std::to_string(::getpid()));
        fs::remove_all(run.work);
        fs::create_directories(run.work);
        const std::string script = run.path("lion-level.txt");
        std::ofstream(script) << HubRoute::toStation(GameId::LionRingJump, run.work.string()) <<
                                 "wait 0.5\n"
                                 "expect scene HelloWorld_lion\n"
                                 "screenshot " << run.path("start.png") << "\n"
                                 "down " << kForward << "\n"
                                 "wait 1.5\n"
                                 "screenshot " << run.path("running.png") << "\n"
                                 "wait 8\n"
                                 "up " << kForward << "\n"
                                 "wait 1\n"
                                 "dump " << run.path("board.json") << "\n"
                                 "screenshot " << run.path("board.png") << "\n"
                                 "tap " << kFailedBoardReplay << "\n"
                                 "frames 2\n"
                                 "expect scene HelloWorld_lion\n"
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

    std::size_t effectCount(const std::string& file) const {
        std::size_t count = 0;
        for (const json& event : events)
            if (event.is_object() && event.value("type", "") == "effect" && event.value("file", "") == file) ++count;
        return count;
    }

    json dump(const std::string& name) const {
        std::ifstream in(path(name));
        return json::parse(in, nullptr, false);
    }
};

class LionE2e : public testing::Test {
protected:
    static void TearDownTestSuite() {
        if (packPresent() && !std::getenv("TAMBOREE_KEEP_E2E")) fs::remove_all(LionRun::shared().work);
    }
    void SetUp() override {
        ASSERT_TRUE(packPresent()) << "no asset pack at " << TAMBOREE_ASSET_PACK
                                   << " (the build makes it: cmake --build BUILD --target asset_pack)";
        ASSERT_EQ(run().program.status, 0) << run().program.err;
    }
    static const LionRun& run() { return LionRun::shared(); }
};

void collect(const json& node, const std::function<bool(const json&)>& test, std::vector<const json*>& found) {
    if (test(node)) found.push_back(&node);
    if (node.contains("children"))
        for (const json& child : node["children"]) collect(child, test, found);
}

TEST_F(LionE2e, FromTheHubThroughAReplayAndBackToTheHub) {
    EXPECT_EQ(run().sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld",
                                                              "HelloWorld_lion", "HelloWorld_lion", "HelloWorld"}));
}

TEST_F(LionE2e, TheRunEndsInFireAndTheFailedBoard) {
    EXPECT_EQ(run().effectCount("you need to pass the lion through the ring.ogg"), 2u) << "once per game";
    EXPECT_EQ(run().effectCount("Oops.ogg"), 1u);
    EXPECT_EQ(run().effectCount("level fail pop up.ogg"), 1u);
    EXPECT_EQ(run().effectCount("level complete.ogg"), 0u);
    // The forward button's click, then the board's replay picture.
    EXPECT_EQ(run().effectCount("Main_other button.ogg"), 2u);

    const json board = run().dump("board.json");
    ASSERT_TRUE(board.is_object());
    std::vector<const json*> titles;
    collect(board["scene"], [](const json& node) { return node.value("text", "") == "LEVEL FAILED"; }, titles);
    EXPECT_EQ(titles.size(), 1u);
    for (const char* shot : {"start.png", "running.png", "board.png"}) {
        SDL_Surface* picture = IMG_Load(run().path(shot).c_str());
        ASSERT_NE(picture, nullptr) << shot << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, 960);
        SDL_FreeSurface(picture);
    }
}

}  // namespace
