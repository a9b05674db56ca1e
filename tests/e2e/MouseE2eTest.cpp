// The real program on the generated asset pack, through a level of the mouse game: a script goes from
// the splash through the title screen and the hub to the mouse station, swipes the ring up to the
// arrow so that the mouse lands on it, lets the minute run out with one point, looks at the failed
// board, replays and leaves through Back. The tests read what the run left: the scenes in order, the
// game's sounds and when they came, and the board as the scene dump shows it.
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

// The script's touches, in reference units.
constexpr const char* kRing = "510 120";
constexpr const char* kArrow = "512 400";
constexpr const char* kFailedBoardReplay = "600 290";

struct MouseRun {
    fs::path work;
    ProgramRun program;
    std::vector<json> events;

    std::string path(const std::string& name) const { return (work / name).string(); }

    static const MouseRun& shared() {
        static const MouseRun run = make();
        return run;
    }

    static MouseRun make() {
        MouseRun run;
        run.work = fs::temp_directory_path() / ("tamboree-mouse-e2e-" + std::to_string(::getpid()));
        fs::remove_all(run.work);
        fs::create_directories(run.work);
        const std::string script = run.path("mouse-level.txt");
        std::ofstream(script) << HubRoute::toStation(GameId::MouseGame, run.work.string()) <<
                                 "wait 0.5\n"
                                 "expect scene MouseGame\n"
                                 "screenshot " << run.path("play.png") << "\n"
                                 "# a swipe from the ring up to the arrow, where level 1 lands\n"
                                 "drag " << kRing << " " << kArrow << " 0.1\n"
                                 "wait 0.5\n"
                                 "screenshot " << run.path("landed.png") << "\n"
                                 "wait 61\n"
                                 "expect scene MouseGame\n"
                                 "dump " << run.path("board.json") << "\n"
                                 "screenshot " << run.path("board.png") << "\n"
                                 "tap " << kFailedBoardReplay << "\n"
                                 "frames 2\n"
                                 "expect scene MouseGame\n"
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

    std::optional<double> sceneStart(const std::string& layerClass) const {
        for (const json& event : events)
            if (event.is_object() && event.value("type", "") == "scene" && event.value("class", "") == layerClass)
                return event["t"].get<double>();
        return std::nullopt;
    }

    // Times of the effect plays of a file.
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

class MouseE2e : public testing::Test {
protected:
    static void TearDownTestSuite() {
        if (packPresent()) fs::remove_all(MouseRun::shared().work);
    }
    void SetUp() override {
        ASSERT_TRUE(packPresent()) << "no asset pack at " << TAMBOREE_ASSET_PACK
                                   << " (the build makes it: cmake --build BUILD --target asset_pack)";
        ASSERT_EQ(run().program.status, 0) << run().program.err;
    }
    static const MouseRun& run() { return MouseRun::shared(); }
    // Seconds after the mouse game started.
    static double sinceGameStart(double t) { return t - *run().sceneStart("MouseGame"); }
};

void collect(const json& node, const std::function<bool(const json&)>& test, std::vector<const json*>& found) {
    if (test(node)) found.push_back(&node);
    if (node.contains("children"))
        for (const json& child : node["children"]) collect(child, test, found);
}

std::vector<const json*> nodesShowing(const json& scene, const std::string& file) {
    std::vector<const json*> found;
    collect(scene, [&](const json& node) { return node.value("texture", "") == file; }, found);
    return found;
}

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
    for (const char* text : {"LEVEL FAILED", "1"}) {
        std::vector<const json*> found;
        collect(scene, [text](const json& node) { return node.value("text", "") == text; }, found);
        EXPECT_FALSE(found.empty()) << text;
    }
    for (const char* shot : {"play.png", "landed.png", "board.png"}) {
        SDL_Surface* picture = IMG_Load(run().path(shot).c_str());
        ASSERT_NE(picture, nullptr) << shot << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, 960);
        SDL_FreeSurface(picture);
    }
}

}  // namespace
