// The command line of the real program: options, their error paths, scripts, the event log, the
// scene dump and the exit statuses.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace fs = std::filesystem;

namespace {

class CommandLineE2e : public testing::Test {
protected:
    void SetUp() override {
        work = fs::temp_directory_path() / ("tamboree-e2e-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(work);
        fs::create_directories(work / "assets");
    }
    void TearDown() override { fs::remove_all(work); }

    std::string path(const std::string& name) const { return (work / name).string(); }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(work / name) << text;
        return path(name);
    }
    // Headless, on an empty asset folder (the program must cope with missing pictures) and its own data.
    ProgramRun tamboree(std::vector<std::string> args) const {
        std::vector<std::string> all = {"--headless", "--assets", path("assets"), "--data", path("data"), "--seed", "3"};
        all.insert(all.end(), args.begin(), args.end());
        return ProgramRun::run(all, work.string());
    }

    fs::path work;
};

std::vector<nlohmann::json> readLines(const std::string& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

void expectNodeFields(const nlohmann::json& node) {
    for (const char* key : {"kind", "tag", "z", "pos", "anchor", "scale", "rotation", "visible", "opacity", "color",
                            "size", "box", "actions", "children"})
        ASSERT_TRUE(node.contains(key)) << key << " missing in " << node.dump().substr(0, 200);
    for (const auto& child : node["children"]) expectNodeFields(child);
}

} // namespace

TEST_F(CommandLineE2e, HelpListsEveryOptionAndVersionPrints) {
    const auto help = ProgramRun::run({"--help"}, work.string());
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--headless", "--frame-size", "--assets", "--data", "--seed", "--lang", "--script",
                               "--events", "--seconds", "--banner", "--fullscreen", "--mute", "--help", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    const auto version = ProgramRun::run({"--version"}, work.string());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("tamboree ", 0), 0u) << version.out;
}

struct OptionError {
    std::vector<std::string> args;
    std::string named;
};

class OptionErrors : public CommandLineE2e, public testing::WithParamInterface<OptionError> {};

TEST_P(OptionErrors, ExitTwoWithOneLineNamingIt) {
    std::vector<std::string> args = GetParam().args;
    args.insert(args.begin(), {"--events", path("events.jsonl")});
    const auto run = ProgramRun::run(args, work.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(fs::exists(path("events.jsonl"))) << "nothing half written";
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionErrors,
    testing::Values(OptionError{{"--nope"}, "--nope"}, OptionError{{"--headless", "--frame-size", "big"}, "--frame-size"},
                    OptionError{{"--headless", "--frame-size"}, "--frame-size"},
                    OptionError{{"--headless", "--seed", "x"}, "--seed"},
                    OptionError{{"--headless", "--lang", "english"}, "--lang"},
                    OptionError{{"--headless", "--seconds", "-1"}, "--seconds"},
                    OptionError{{"--headless", "--banner", "1.5x"}, "--banner"},
                    OptionError{{"--headless", "--script", "/no/such/script.txt"}, "/no/such/script.txt"},
                    OptionError{{"--headless", "--assets", "/no/such/assets"}, "/no/such/assets"}));

TEST_F(CommandLineE2e, ScriptErrorNamesTheLine) {
    const std::string script = write("bad.txt", "wait 0.1\n\n# fine so far\nsqueeze 1 2\n");
    const auto run = tamboree({"--script", script});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("bad.txt:4: unknown command 'squeeze'"), std::string::npos) << run.err;
}

TEST_F(CommandLineE2e, ScriptRunsAndLeavesLogDumpAndScreenshot) {
    const std::string script = write("play.txt",
                                     "wait 0.5\n"
                                     "tap 512 384\n"
                                     "drag 200 200 800 200 0.2\n"
                                     "back\nbackground\nwait 0.2\nforeground\n"
                                     "host isAdColonyAdAvailable\n"
                                     "screenshot " + path("shot.png") + "\n"
                                     "dump " + path("tree.json") + "\n");
    const auto run = tamboree({"--script", script, "--events", path("events.jsonl"), "--frame-size", "1024x768"});
    ASSERT_EQ(run.status, 0) << run.err;

    const auto lines = readLines(path("events.jsonl"));
    ASSERT_FALSE(lines.empty());
    double lastTime = 0;
    for (const auto& line : lines) {
        ASSERT_TRUE(line["t"].is_number() && line["frame"].is_number_integer() && line["type"].is_string()) << line;
        EXPECT_GE(line["t"].get<double>(), lastTime) << "time never runs backwards";
        lastTime = line["t"].get<double>();
        if (line["type"] == "scene") {
            EXPECT_TRUE(line["class"].is_string()) << line;
        }
        if (line["type"] == "host") {
            for (const char* key : {"class", "method", "signature", "args", "found"}) {
                EXPECT_TRUE(line.contains(key)) << line;
            }
        }
        if (line["type"] == "store") {
            EXPECT_TRUE(line.contains("key") && line.contains("value")) << line;
        }
    }

    std::ifstream dumpFile(path("tree.json"));
    const auto tree = nlohmann::json::parse(dumpFile);
    EXPECT_EQ(tree["window"], nlohmann::json::array({480, 320}));
    ASSERT_TRUE(tree["scene"].is_object());
    expectNodeFields(tree["scene"]);

    SDL_Surface* shot = IMG_Load(path("shot.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1024);
    EXPECT_EQ(shot->h, 768);
    SDL_FreeSurface(shot);
}

TEST_F(CommandLineE2e, ExpectSceneExitStatuses) {
    const auto first = tamboree({"--script", write("first.txt", "wait 0.2\nexpect scene SplashActivity\n")});
    EXPECT_EQ(first.status, 0) << first.err;
    const auto wrong = tamboree({"--script", write("wrong.txt", "wait 0.2\nexpect scene HelloWorld\nwait 1\n")});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.err.find("wrong.txt:2: expected scene HelloWorld, but SplashActivity runs"), std::string::npos)
        << wrong.err;
}

TEST_F(CommandLineE2e, EventsToStandardOutputAndSecondsWithoutScript) {
    const auto run = tamboree({"--seconds", "0.5", "--events", "-"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream out(run.out);
    int parsed = 0;
    for (std::string line; std::getline(out, line); ++parsed) {
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line;
    }
    EXPECT_GT(parsed, 0);
}

TEST_F(CommandLineE2e, SameSeedSameScriptSameLog) {
    const std::string script = write("det.txt", "wait 1\ntap 512 384\nwait 2\n");
    ASSERT_EQ(tamboree({"--script", script, "--events", path("a.jsonl")}).status, 0);
    ASSERT_EQ(tamboree({"--script", script, "--events", path("b.jsonl")}).status, 0);
    EXPECT_EQ(readLines(path("a.jsonl")), readLines(path("b.jsonl")));
}
