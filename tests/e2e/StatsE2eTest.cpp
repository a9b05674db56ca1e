// Frame statistics of the real program on the generated asset pack: a script goes from the splash
// through the title screen to the hub, headless and in a window under Xvfb, with --stats. The tests
// read the lines it wrote at exit: one per scene class in the order they ran, then the whole run.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// 30 + 2 + 30 + 2 + 120 frames of 1/60 s.
constexpr int kScriptFrames = 184;
constexpr const char* kScript = "wait 0.5\n"
                                "tap 538 203\n"  // the splash's play picture
                                "wait 0.5\n"
                                "tap 512 250\n"  // the title's play button
                                "wait 2\n"
                                "expect scene HelloWorld\n";

std::string quoted(const std::string& text) { return "'" + text + "'"; }

class StatsE2e : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(TAMBOREE_ASSET_PACK))
            << "no asset pack at " << TAMBOREE_ASSET_PACK << " (scripts/generate-assets makes it)";
        work = fs::temp_directory_path() / ("tamboree-stats-e2e-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(work);
        fs::create_directories(work);
        std::ofstream(path("hub.txt")) << kScript;
    }
    void TearDown() override { fs::remove_all(work); }

    std::string path(const std::string& name) const { return (work / name).string(); }
    std::vector<std::string> arguments() const {
        return {"--assets", TAMBOREE_ASSET_PACK, "--data", path("data"), "--seed", "5", "--lang", "en", "--mute",
                "--script", path("hub.txt"), "--stats", path("stats.jsonl")};
    }
    std::vector<json> statsLines() const {
        std::ifstream in(path("stats.jsonl"));
        std::vector<json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }

    fs::path work;
};

std::vector<std::string> classes(const std::vector<json>& lines) {
    std::vector<std::string> names;
    for (const json& line : lines) names.push_back(line["class"]);
    return names;
}

void expectOrderedTimes(const json& line, const char* field) {
    const json& times = line[field];
    ASSERT_TRUE(times.is_object()) << field << " of " << line.dump();
    EXPECT_GE(times["p50"].get<double>(), 0) << line.dump();
    EXPECT_LE(times["p50"].get<double>(), times["p99"].get<double>()) << field << " of " << line.dump();
    EXPECT_LE(times["p99"].get<double>(), times["max"].get<double>()) << field << " of " << line.dump();
}

// Every class once, in the order the app showed them; their frames add up to the script's.
void expectTheWalkToTheHub(const std::vector<json>& lines) {
    ASSERT_EQ(classes(lines), (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld", "*"}));
    int frames = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_GT(lines[i]["frames"].get<int>(), 0) << lines[i].dump();
        frames += lines[i]["frames"].get<int>();
        expectOrderedTimes(lines[i], "update");
    }
    EXPECT_EQ(frames, kScriptFrames);
    EXPECT_EQ(lines.back()["frames"], kScriptFrames);
    // The pack's pictures alone take more than this; a bound for a figure in kilobytes or bytes.
    EXPECT_GT(lines.back()["peak_rss_mb"].get<double>(), 20.0);
    EXPECT_LT(lines.back()["peak_rss_mb"].get<double>(), 4096.0);
}

} // namespace

TEST_F(StatsE2e, HeadlessFramesCountOnlyTheirUpdate) {
    std::vector<std::string> args = {"--headless"};
    for (const std::string& argument : arguments()) args.push_back(argument);
    const ProgramRun run = ProgramRun::run(args, work.string());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> lines = statsLines();
    expectTheWalkToTheHub(lines);
    for (const json& line : lines) {
        EXPECT_EQ(line["drawn"], 0) << line.dump();
        EXPECT_TRUE(line["draw"].is_null()) << line.dump();
        EXPECT_TRUE(line["present"].is_null()) << line.dump();
    }
}

TEST_F(StatsE2e, WindowFramesAreDrawnAndShown) {
    // Under LeakSanitizer: libdbus, which SDL's X11 video opens, keeps 1 KiB that it never frees.
    std::ofstream(path("leaks.supp")) << "leak:libdbus-1.so\n";
    std::string command = "LSAN_OPTIONS=suppressions=" + quoted(path("leaks.supp")) +
                          " xvfb-run -a -s '-screen 0 1280x800x24' " + quoted(TAMBOREE_BINARY);
    for (const std::string& argument : arguments()) command += " " + quoted(argument);
    command += " > " + quoted(path("stdout.txt")) + " 2> " + quoted(path("stderr.txt"));
    const int status = std::system(command.c_str());
    std::ifstream errors(path("stderr.txt"));
    const std::string err((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "xvfb-run (package xvfb) ran: " << err;
    ASSERT_NE(err.find("renderer: window drawn with the"), std::string::npos) << "a real window: " << err;
    const std::vector<json> lines = statsLines();
    expectTheWalkToTheHub(lines);
    for (const json& line : lines) {
        EXPECT_EQ(line["drawn"], line["frames"]) << "a window draws every frame: " << line.dump();
        expectOrderedTimes(line, "draw");
        expectOrderedTimes(line, "present");
        expectOrderedTimes(line, "frame");
    }
}
