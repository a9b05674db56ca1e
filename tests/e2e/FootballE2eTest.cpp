// The real program on the generated asset pack, through a whole play of penguin football: a script
// goes from the splash through the title screen and the hub to the penguin station, scores on the
// first target, kicks a second ball into the keeper, lets the clock run out, looks at the board and
// taps its home button. A second run leaves a game through the Back key. The tests read what the
// runs left: the scenes in order, the game's sounds and when they came, the stored best and the board
// as the scene dump shows it.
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

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool packPresent() { return fs::is_directory(TAMBOREE_ASSET_PACK); }

// The script's swipes and taps, in reference units. The first target hangs at (210, 570); a swipe
// from the ball towards (430, 372) leaves the spot at about 112 degrees in the window's points, the
// kick whose first hop lands there. Straight up the keeper dives into the ball.
constexpr const char* kKickAtFirstTarget = "drag 512 150 430 372 0.2";
constexpr const char* kKickIntoKeeper = "drag 512 150 512 400 0.2";
constexpr const char* kBoardHome = "400 275";

struct FootballRun {
    fs::path work;
    ProgramRun program;
    std::vector<json> events;

    std::string path(const std::string& name) const { return (work / name).string(); }

    static const FootballRun& played() {
        static const FootballRun run = make("play", [](const FootballRun& r) {
            std::ostringstream lines;
            lines << "wait 1.1\n"
                  << kKickAtFirstTarget << "\n"
                  << "wait 0.6\n"
                     "screenshot " << r.path("goal.png") << "\n"
                     "wait 2.5\n"
                  << kKickIntoKeeper << "\n"
                  << "wait 0.6\n"
                     "screenshot " << r.path("miss.png") << "\n"
                     "wait 72\n"
                     "expect scene football\n"
                     "dump " << r.path("board.json") << "\n"
                     "screenshot " << r.path("board.png") << "\n"
                     "tap " << kBoardHome << "\n"
                     "frames 2\n"
                     "expect scene HelloWorld\n";
            return lines.str();
        });
        return run;
    }

    static const FootballRun& leftByBack() {
        static const FootballRun run = make("back", [](const FootballRun&) {
            return std::string("wait 2\nback\nframes 2\nexpect scene HelloWorld\n");
        });
        return run;
    }

    static FootballRun make(const std::string& name, const std::function<std::string(const FootballRun&)>& game) {
        FootballRun run;
        run.work = fs::temp_directory_path() /
                   ("tamboree-football-e2e-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(run.work);
        fs::create_directories(run.work);
        const std::string script = run.path("football.txt");
        std::ofstream(script) << HubRoute::toStation(GameId::PenguinFootball, run.work.string())
                              << "wait 0.5\nexpect scene football\n"
                              << game(run);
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

    std::optional<double> sceneStart(const std::string& layerClass) const {
        for (const json& event : ofType("scene"))
            if (event.value("class", "") == layerClass) return event["t"].get<double>();
        return std::nullopt;
    }

    std::vector<double> effectTimes(const std::string& file) const {
        std::vector<double> times;
        for (const json& event : ofType("effect"))
            if (event.value("file", "") == file) times.push_back(event["t"].get<double>());
        return times;
    }

    json dump(const std::string& name) const {
        std::ifstream in(path(name));
        return json::parse(in, nullptr, false);
    }
};

class FootballE2e : public testing::Test {
protected:
    static void TearDownTestSuite() {
        if (!packPresent()) return;
        fs::remove_all(FootballRun::played().work);
        fs::remove_all(FootballRun::leftByBack().work);
    }
    void SetUp() override {
        ASSERT_TRUE(packPresent()) << "no asset pack at " << TAMBOREE_ASSET_PACK
                                   << " (the build makes it: cmake --build BUILD --target asset_pack)";
    }
    static const FootballRun& played() {
        const FootballRun& run = FootballRun::played();
        EXPECT_EQ(run.program.status, 0) << run.program.err;
        return run;
    }
    static double sinceGameStart(double t) { return t - *played().sceneStart("football"); }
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

TEST_F(FootballE2e, FromTheHubToTheGameAndHomeToTheHub) {
    EXPECT_EQ(played().sceneClasses(),
              (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld", "football", "HelloWorld"}));
}

TEST_F(FootballE2e, AGoalAMissAndTheNewBestAreHeardInTurn) {
    const auto start = played().effectTimes("hey you need to make the goal.ogg");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_NEAR(sinceGameStart(start[0]), 0.5, 0.05);
    EXPECT_EQ(played().effectTimes("kick.ogg").size(), 2u);
    EXPECT_EQ(played().effectTimes("ball fall.ogg").size(), 2u);
    const auto praise = played().effectTimes("aha.ogg").size() + played().effectTimes("good job.ogg").size() +
                        played().effectTimes("keep going .ogg").size() +
                        played().effectTimes("you doing nice.ogg").size();
    const auto encouragement = played().effectTimes("be quicker next time.ogg").size() +
                               played().effectTimes("best luck for the next time.ogg").size() +
                               played().effectTimes("better luck next time.ogg").size() +
                               played().effectTimes("oh ops.ogg").size();
    EXPECT_EQ(praise, 1u) << "the first kick scores";
    EXPECT_EQ(encouragement, 1u) << "the second meets the keeper";
    const auto best = played().effectTimes("so many goals.ogg");
    ASSERT_EQ(best.size(), 1u);
    EXPECT_NEAR(sinceGameStart(best[0]), 73.2, 0.05) << "play ends at the 61st tick of the 1.2 s clock";
    bool stored = false;
    for (const json& event : played().ofType("store"))
        if (event.value("key", "") == "Best_Score_football") stored = event["value"] == 1;
    EXPECT_TRUE(stored) << "the one goal is the first best";
}

TEST_F(FootballE2e, TheBoardShowsTheGoalAndTheBest) {
    const json board = played().dump("board.json");
    ASSERT_TRUE(board.is_object());
    const json& scene = board["scene"];
    EXPECT_EQ(labelsReading(scene, "Your \n Goal").size(), 1u);
    EXPECT_EQ(labelsReading(scene, "Best \n Goal").size(), 1u);
    // The score label and the board's own and best values.
    EXPECT_EQ(labelsReading(scene, "1").size(), 3u);
    EXPECT_EQ(labelsReading(scene, "0").size(), 1u) << "the clock";
    for (const char* shot : {"goal.png", "miss.png", "board.png"}) {
        SDL_Surface* picture = IMG_Load(played().path(shot).c_str());
        ASSERT_NE(picture, nullptr) << shot << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, 960);
        EXPECT_EQ(picture->h, 640);
        SDL_FreeSurface(picture);
    }
}

TEST_F(FootballE2e, BackLeavesTheGameForTheHub) {
    const FootballRun& run = FootballRun::leftByBack();
    ASSERT_EQ(run.program.status, 0) << run.program.err;
    EXPECT_EQ(run.sceneClasses(),
              (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld", "football", "HelloWorld"}));
    EXPECT_FALSE(run.ofType("effects-stop-all").empty());
}

}  // namespace
