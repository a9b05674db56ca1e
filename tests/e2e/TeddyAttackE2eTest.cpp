// The real program on the generated asset pack, through a whole match of the teddy attack: a script
// goes from the splash through the title screen and the hub to the snake station, taps over the
// chimneys for a while, lets the time run out, looks at the score board, replays, and leaves the new
// match with the Back key. The tests read what the run left: the scenes in order, the game's sounds,
// the stored best and the board as the scene dump shows it.
//
// The program runs once for the whole suite; every test fails when the pack has not been generated.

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

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool packPresent() { return fs::is_directory(TAMBOREE_ASSET_PACK); }

constexpr const char* kBoardReplay = "600 280";

// Taps where objects stand when they are up: above each chimney, every few frames, for a while.
std::string tapsOverTheChimneys() {
    std::ostringstream lines;
    const int xs[] = {220, 512, 760};
    const int ys[] = {550, 380, 210};
    for (int round = 0; round < 40; ++round)
        for (int row = 0; row < 3; ++row)
            for (int x : xs) lines << "tap " << x << " " << ys[row] << "\n";
    return lines.str();
}

struct TeddyRun {
    fs::path work;
    ProgramRun program;
    std::vector<json> events;

    std::string path(const std::string& name) const { return (work / name).string(); }

    static const TeddyRun& shared() {
        static const TeddyRun run = make();
        return run;
    }

    static TeddyRun make() {
        TeddyRun run;
        run.work = fs::temp_directory_path() / ("tamboree-teddy-e2e-" + std::to_string(::getpid()));
        fs::remove_all(run.work);
        fs::create_directories(run.work);
        const std::string script = run.path("teddy-match.txt");
        std::ofstream(script) << HubRoute::toStation(GameId::TeddyAttack, run.work.string())
                              << "wait 0.5\n"
                                 "expect scene Teddy_Attack\n"
                                 "wait 2.5\n"
                              << tapsOverTheChimneys()
                              << "wait 70\n"
                                 "expect scene Teddy_Attack\n"
                                 "dump " << run.path("board.json") << "\n"
                                 "screenshot " << run.path("board.png") << "\n"
                                 "tap " << kBoardReplay << "\n"
                                 "frames 2\n"
                                 "expect scene Teddy_Attack\n"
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

    std::vector<json> ofType(const std::string& type) const {
        std::vector<json> found;
        for (const json& event : events)
            if (event.is_object() && event.value("type", "") == type) found.push_back(event);
        return found;
    }

    std::vector<std::string> sceneClasses() const {
        std::vector<std::string> classes;
        for (const json& event : ofType("scene")) classes.push_back(event.value("class", ""));
        return classes;
    }

    std::size_t effectCount(const std::string& file) const {
        std::size_t count = 0;
        for (const json& event : ofType("effect"))
            if (event.value("file", "") == file) ++count;
        return count;
    }

    json dump(const std::string& name) const {
        std::ifstream in(path(name));
        return json::parse(in, nullptr, false);
    }
};

class TeddyAttackE2e : public testing::Test {
protected:
    static void TearDownTestSuite() {
        if (packPresent()) fs::remove_all(TeddyRun::shared().work);
    }
    void SetUp() override {
        ASSERT_TRUE(packPresent()) << "no asset pack at " << TAMBOREE_ASSET_PACK
                                   << " (the build makes it: cmake --build BUILD --target asset_pack)";
        ASSERT_EQ(run().program.status, 0) << run().program.err;
    }
    static const TeddyRun& run() { return TeddyRun::shared(); }
};

void collect(const json& node, const std::function<bool(const json&)>& test, std::vector<const json*>& found) {
    if (test(node)) found.push_back(&node);
    if (node.contains("children"))
        for (const json& child : node["children"]) collect(child, test, found);
}

std::vector<const json*> labelsReading(const json& scene, const std::string& text) {
    std::vector<const json*> found;
    collect(scene, [&](const json& node) { return node.value("text", "") == text; }, found);
    return found;
}

TEST_F(TeddyAttackE2e, FromTheHubThroughAMatchAndAReplayBackToTheHub) {
    EXPECT_EQ(run().sceneClasses(), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld",
                                                              "Teddy_Attack", "Teddy_Attack", "HelloWorld"}));
}

TEST_F(TeddyAttackE2e, TheMatchThrowsScoresAndEnds) {
    EXPECT_GT(run().effectCount("TPeep_Out.ogg"), 10u);
    EXPECT_GT(run().effectCount("Hammer_Beat.ogg"), 0u) << "no tap over the chimneys hit an object";
    EXPECT_EQ(run().effectCount("quicker quicker.ogg"), 1u);
    EXPECT_EQ(run().effectCount("wow.ogg"), 1u);
    // The replay's click; the Back key stops every effect.
    EXPECT_EQ(run().effectCount("Main_other button.ogg"), 1u);
    EXPECT_FALSE(run().ofType("effects-stop-all").empty());
    std::vector<json> stored;
    for (const json& event : run().ofType("store"))
        if (event.value("key", "") == "highscore") stored.push_back(event);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_GT(stored[0]["value"].get<int>(), 0);
}

TEST_F(TeddyAttackE2e, TheBoardShowsTheScoreAndTheBest) {
    const json board = run().dump("board.json");
    ASSERT_TRUE(board.is_object());
    const json& scene = board["scene"];
    int best = 0;
    for (const json& event : run().ofType("store"))
        if (event.value("key", "") == "highscore") best = event["value"].get<int>();
    EXPECT_EQ(labelsReading(scene, std::to_string(best)).size(), 4u)
        << "the score display's two copies and the board's two numbers";
    EXPECT_EQ(labelsReading(scene, "Your \n Score").size(), 1u);
    EXPECT_EQ(labelsReading(scene, "High \n Score").size(), 1u);

    SDL_Surface* shot = IMG_Load(run().path("board.png").c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 960);
    EXPECT_EQ(shot->h, 640);
    SDL_FreeSurface(shot);
}

}  // namespace
