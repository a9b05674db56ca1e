// The real program on the generated asset pack, through two whole animal races. In the first, a
// script goes from the splash through the title screen and the hub to the race station, picks the
// deer on the choice screen, lets the opponents win (the child taps no button), looks at the failed
// board, replays (the choice screen again) and leaves through the Back key. In the second, the child
// taps every up button behind the glass (RaceWinRoute), wins, takes the next level and leaves
// through Back. The tests read what the runs left: the scenes in order, the race's sounds and when
// they came, and the boards as the scene dumps show them.
//
// Each program runs once for the whole suite; every test fails when the pack has not been generated.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "HubRoute.h"
#include "ProgramRun.h"
#include "RaceWinRoute.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool packPresent() { return fs::is_directory(TAMBOREE_ASSET_PACK); }

// The script's taps, in reference units.
constexpr const char* kDeerBox = "185 410";
constexpr const char* kBoardRight = "600 295";
constexpr const char* kSeed = "11";

struct RaceRun {
    fs::path work;
    ProgramRun program;
    std::vector<json> events;

    std::string path(const std::string& name) const { return (work / name).string(); }

    static const RaceRun& lost() {
        static const RaceRun run = make("lost", [](const RaceRun& run, std::string&) {
            std::ostringstream script;
            script << HubRoute::toStation(GameId::AnimalRace, run.work.string()) <<
                      "wait 0.5\n"
                      "expect scene AnimalRace1\n"
                      "wait 0.5\n"
                      "dump " << run.path("choice.json") << "\n"
                      "tap " << kDeerBox << "\n"
                      "# the opponents reach the flag in well under two minutes\n"
                      "wait 120\n"
                      "expect scene AnimalRace1\n"
                      "dump " << run.path("board.json") << "\n"
                      "screenshot " << run.path("board.png") << "\n"
                      "tap " << kBoardRight << "\n"
                      "frames 2\n"
                      "expect scene AnimalRace1\n"
                      "wait 1\n"
                      "dump " << run.path("replay.json") << "\n"
                      "back\n"
                      "frames 2\n"
                      "expect scene HelloWorld\n";
            return script.str();
        });
        return run;
    }

    static const RaceRun& won() {
        static const RaceRun run = make("won", [](const RaceRun& run, std::string& why) {
            const std::string route = RaceWinRoute::toWonBoard(run.work.string(), kSeed, &why);
            if (route.empty()) return std::string();
            std::ostringstream script;
            script << route <<
                      "expect scene AnimalRace1\n"
                      "wait 0.5\n"
                      "dump " << run.path("board.json") << "\n"
                      "tap " << kBoardRight << "\n"
                      "frames 2\n"
                      "expect scene AnimalRace1\n"
                      "wait 1\n"
                      "dump " << run.path("next.json") << "\n"
                      "back\n"
                      "frames 2\n"
                      "expect scene HelloWorld\n";
            return script.str();
        });
        return run;
    }

    static RaceRun make(const std::string& name,
                        const std::function<std::string(const RaceRun&, std::string&)>& writeScript) {
        RaceRun run;
        run.work = fs::temp_directory_path() / ("tamboree-race-e2e-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(run.work);
        fs::create_directories(run.work);
        std::string why;
        const std::string lines = writeScript(run, why);
        if (lines.empty()) {
            run.program.err = "no script: " + why;
            return run;
        }
        const std::string script = run.path("race.txt");
        std::ofstream(script) << lines;
        run.program = ProgramRun::run({"--headless", "--assets", TAMBOREE_ASSET_PACK, "--data", run.path("data"),
                                       "--seed", kSeed, "--lang", "en", "--script", script, "--events",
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

    std::vector<json> effects(const std::string& file) const {
        std::vector<json> found;
        for (const json& event : events)
            if (event.is_object() && event.value("type", "") == "effect" && event.value("file", "") == file)
                found.push_back(event);
        return found;
    }

    // Whether the effect was stopped, by its id or by a stop of all effects after it began.
    bool stopped(const json& effect) const {
        for (const json& event : events) {
            if (!event.is_object() || event.value("frame", 0L) < effect.value("frame", 0L)) continue;
            const std::string type = event.value("type", "");
            if (type == "effects-stop-all" || (type == "effect-stop" && event["id"] == effect["id"])) return true;
        }
        return false;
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

// Reads a run; `Which` picks it.
template <const RaceRun& (*Which)()>
class RaceE2e : public testing::Test {
protected:
    static void TearDownTestSuite() {
        if (packPresent()) fs::remove_all(Which().work);
    }
    void SetUp() override {
        ASSERT_TRUE(packPresent()) << "no asset pack at " << TAMBOREE_ASSET_PACK
                                   << " (the build makes it: cmake --build BUILD --target asset_pack)";
        ASSERT_EQ(run().program.status, 0) << run().program.err;
    }
    static const RaceRun& run() { return Which(); }
    static double sinceRaceStart(double t) { return t - *run().sceneStart("AnimalRace1"); }
};

using AnimalRaceE2e = RaceE2e<&RaceRun::lost>;
using AnimalRaceWonE2e = RaceE2e<&RaceRun::won>;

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

// Whether a node is shown and its box lies inside the window.
bool onScreen(const json& node, const json& window) {
    if (!node.value("visible", true)) return false;
    const json& box = node["box"];
    return box[0].get<float>() < window[0].get<float>() && box[1].get<float>() < window[1].get<float>() &&
           box[0].get<float>() + box[2].get<float>() > 0 && box[1].get<float>() + box[3].get<float>() > 0;
}

std::size_t onScreenCount(const json& dump, const std::string& file) {
    std::size_t count = 0;
    for (const json* node : nodesShowing(dump["scene"], file))
        if (onScreen(*node, dump["window"])) ++count;
    return count;
}

TEST_F(AnimalRaceE2e, FromTheHubToTheRaceAgainAndBackToTheHub) {
    EXPECT_EQ(run().sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld",
                                                              "AnimalRace1", "AnimalRace1", "HelloWorld"}));
}

TEST_F(AnimalRaceE2e, TheChoiceScreenShowsFiveBoxesAndAsksForAnAnimal) {
    const json choice = run().dump("choice.json");
    ASSERT_TRUE(choice.is_object());
    EXPECT_EQ(onScreenCount(choice, "blank_box.png"), 5u);
    const auto ask = run().effectTimes("Race_Choose your favourite animal.mp3");
    ASSERT_GE(ask.size(), 1u);
    EXPECT_NEAR(sinceRaceStart(ask[0]), 0.5, 0.05);
    EXPECT_EQ(run().effectTimes("Race_deer voice.mp3").size(), 1u);
    // The replay is level 1 again: the choice screen once more.
    const json replay = run().dump("replay.json");
    ASSERT_TRUE(replay.is_object());
    EXPECT_EQ(onScreenCount(replay, "blank_box.png"), 5u);
    EXPECT_EQ(ask.size(), 2u);
}

TEST_F(AnimalRaceE2e, TheCountDownFollowsTheChoiceSecondBySecond) {
    const double chosen = run().effectTimes("Race_deer voice.mp3").at(0);
    for (int i = 1; i <= 4; ++i) {
        const auto times = run().effectTimes("CountDown_SOund" + std::to_string(i) + ".m4a");
        ASSERT_GE(times.size(), 1u) << "sound " << i;
        EXPECT_NEAR(times[0] - chosen, 0.1 + i, 0.05) << "sound " << i;
    }
}

TEST_F(AnimalRaceE2e, TheLostRaceShowsTheFailedBoardWithReplay) {
    ASSERT_EQ(run().effectTimes("Race_level fail pop up.mp3").size(), 1u);
    EXPECT_TRUE(run().effectTimes("Race_level complete.mp3").empty());
    EXPECT_TRUE(run().effectTimes("magic stars.mp3").empty());
    const json board = run().dump("board.json");
    ASSERT_TRUE(board.is_object());
    EXPECT_EQ(onScreenCount(board, "Level_Complete_bg1.png"), 1u);
    EXPECT_EQ(onScreenCount(board, "Level_Complete_home.png"), 1u);
    EXPECT_EQ(onScreenCount(board, "Level_Complete_Replay.png"), 1u);
    EXPECT_EQ(onScreenCount(board, "Level_Complete_next.png"), 0u);
    std::vector<const json*> titles;
    collect(board["scene"], [](const json& node) { return node.value("text", "") == "Level Failed"; }, titles);
    EXPECT_EQ(titles.size(), 1u);

    SDL_Surface* shot = IMG_Load(run().path("board.png").c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 960);
    EXPECT_EQ(shot->h, 640);
    SDL_FreeSurface(shot);
}

TEST_F(AnimalRaceWonE2e, FromTheHubThroughAWonRaceToTheNextLevelAndBack) {
    EXPECT_EQ(run().sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld",
                                                              "AnimalRace1", "AnimalRace1", "HelloWorld"}));
}

TEST_F(AnimalRaceWonE2e, TheWonRaceShowsTheCompletedBoardWithNext) {
    EXPECT_GE(run().effectTimes("Main_other button.mp3").size(), 5u) << "the up buttons tapped";
    ASSERT_EQ(run().effectTimes("Race_level complete.mp3").size(), 1u);
    EXPECT_TRUE(run().effectTimes("Race_level fail pop up.mp3").empty());
    const double complete = run().effectTimes("Race_level complete.mp3")[0];
    const auto win = run().effectTimes("Race_Yes you win the game.mp3");
    ASSERT_EQ(win.size(), 1u);
    EXPECT_NEAR(win[0] - complete, 0.3, 0.05);
    const json board = run().dump("board.json");
    ASSERT_TRUE(board.is_object());
    EXPECT_EQ(onScreenCount(board, "Level_Complete_home.png"), 1u);
    EXPECT_EQ(onScreenCount(board, "Level_Complete_next.png"), 1u);
    EXPECT_EQ(onScreenCount(board, "Level_Complete_Replay.png"), 0u);
    std::vector<const json*> titles;
    collect(board["scene"], [](const json& node) { return node.value("text", "") == "Level Completed"; }, titles);
    EXPECT_EQ(titles.size(), 1u);
}

TEST_F(AnimalRaceWonE2e, TheLoopingStarsStopWhenTheBoardIsLeft) {
    std::vector<json> loops;
    for (const json& effect : run().effects("magic stars.mp3"))
        if (effect.value("loop", false)) loops.push_back(effect);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_TRUE(run().stopped(loops[0]));
}

TEST_F(AnimalRaceWonE2e, NextRunsLevelTwoWithTheSameAnimalAndNoChoiceScreen) {
    const json next = run().dump("next.json");
    ASSERT_TRUE(next.is_object());
    EXPECT_EQ(onScreenCount(next, "blank_box.png"), 0u);
    std::vector<const json*> labels;
    collect(next["scene"], [](const json& node) { return node.value("text", "") == "Level 2"; }, labels);
    EXPECT_EQ(labels.size(), 1u);
    EXPECT_EQ(run().effectTimes("Race_Choose your favourite animal.mp3").size(), 1u) << "asked once, on level 1";
}

}  // namespace
