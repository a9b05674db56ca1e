/*
 * Runs the whole Runner::main inside the test process, headless, and judges it by exit status,
 * captured output, written files and what the app under test noticed. RunnerTest makes a temporary
 * folder and resets the global probe, runWith() adds the common options and starts a ProbeApp, and
 * that app's RunnerProbeLayer counts its callbacks in the probe. Switches in the probe, such as
 * endOnBack, must be set after SetUp and before runWith(). Status 0 means success, 1 a failed
 * expectation, and 2 a script, option or output that could not be used.
 */
#include "platform/app/Runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "platform/base/Create.h"
#include "platform/base/EventLog.h"
#include "platform/director/Director.h"
#include "platform/input/Touch.h"
#include "platform/scene/Layer.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"

namespace fs = std::filesystem;
using platform::Runner;

namespace {

// What the probe saw, kept outside the layer so the test can read it after the run.
struct ProbeLog {
    // Counts touches rather than callbacks, since one callback can carry several.
    int touchesBegan = 0;
    int touchesEnded = 0;
    int backKeys = 0;
    int backgrounds = 0;
    int foregrounds = 0;
    bool endOnBack = false;  // the Back key closes the app, as a close button would
    bool replaceOnBack = false;  // the Back key brings in a scene of another layer class
    // Set when a touch begins and left alone when it moves or ends, so after a drag it holds the
    // drag's start.
    platform::Vec2 lastTouch;
};
// Shared by every test in this process and by every launch within a run. Counts add up over
// relaunches and go back to zero only in SetUp.
ProbeLog probe;

} // namespace

// At global scope: the script names the layer's class as the program spells it.
class RunnerOtherLayer : public platform::Layer {};

class RunnerProbeLayer : public platform::Layer {
public:
    bool init() override {
        if (!Layer::init()) return false;
        // Touches and the Back key are switched on here because the callbacks below are what the
        // tests count.
        setTouchEnabled(true);
        setKeypadEnabled(true);
        // Opaque, so that a screenshot shows exactly this colour, which the script test reads back
        // as 40, 120, 200.
        auto* backdrop = platform::LayerColor::create({40, 120, 200, 255});
        addChild(backdrop);
        return true;
    }
    void touchesBegan(const std::vector<platform::Touch*>& touches) override {
        probe.touchesBegan += static_cast<int>(touches.size());
        probe.lastTouch = touches.front()->location();
    }
    void touchesEnded(const std::vector<platform::Touch*>& touches) override {
        probe.touchesEnded += static_cast<int>(touches.size());
    }
    void keyBackClicked() override {
        ++probe.backKeys;
        // Counted before the app is ended, so the press that closes it is included in backKeys.
        if (probe.endOnBack) platform::Director::shared().end();
        if (probe.replaceOnBack) {
            auto* scene = platform::Scene::create();
            scene->addChild(platform::createAutoreleased<RunnerOtherLayer>());
            platform::Director::shared().replaceScene(scene);
        }
    }
};

namespace {

class ProbeApp : public platform::Application {
public:
    bool applicationDidFinishLaunching() override {
        auto& director = platform::Director::shared();
        // The design size has the same 3:2 shape as the 960 by 640 screenshot, so NoBorder crops
        // nothing and one point is exactly two pixels.
        director.setDesignResolutionSize(480, 320, platform::ResolutionPolicy::NoBorder);
        auto* scene = platform::Scene::create();
        scene->addChild(platform::createAutoreleased<RunnerProbeLayer>());
        director.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { ++probe.backgrounds; }
    void applicationWillEnterForeground() override { ++probe.foregrounds; }
};

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        probe = {};
        // The process id keeps test programs running at the same time out of each other's folders.
        // Anything left under that name is removed first.
        root = fs::temp_directory_path() / ("tamboree-runner-" + std::to_string(::getpid()));
        fs::remove_all(root);
        // Only the assets folder is made. The data folder is left for the run to create, which
        // lets a test prove that a refused run wrote nothing.
        fs::create_directories(root / "assets");
    }
    void TearDown() override { fs::remove_all(root); }

    std::string write(const std::string& name, const std::string& text) {
        const fs::path path = root / name;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the runner opens it.
        std::ofstream(path) << text;
        return path.string();
    }

    // Puts the test's own options after the common ones and returns the exit status. The fixed
    // seed makes monkey runs repeatable.
    int runWith(std::vector<std::string> args) {
        std::vector<std::string> all = {"tamboree", "--headless", "--assets", (root / "assets").string(),
                                        "--data", (root / "data").string(), "--seed", "7"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<const char*> argv;
        // These pointers lead into the strings of all, which must not change from here on.
        for (const auto& a : all) argv.push_back(a.c_str());
        // The factory builds a new ProbeApp on each call, so a relaunch starts with a fresh app
        // while the global probe keeps its counts.
        Runner::Program program{"test", "", [] { return std::make_unique<ProbeApp>(); }, {}, {}};
        return Runner::main(static_cast<int>(argv.size()), argv.data(), program);
    }

    // Reads one JSON object per line, for event logs and statistics alike. A malformed line throws
    // and fails the test, but a missing file gives an empty list, so callers must check for that.
    std::vector<nlohmann::json> readEvents(const std::string& path) {
        std::ifstream in(path);
        std::vector<nlohmann::json> events;
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
        return events;
    }

    fs::path root;
};

} // namespace

TEST_F(RunnerTest, ScriptDrivesTouchesKeysLifecycleDumpAndScreenshot) {
    const std::string shot = (root / "shot.png").string();
    const std::string dump = (root / "tree.json").string();
    const std::string script = write("play.txt",
                                     "wait 0.5\n"
                                     "tap 512 384\n"
                                     "drag 100 100 900 100 0.25\n"
                                     "back\n"
                                     "background\nforeground\n"
                                     "screenshot " + shot + "\n"
                                     "dump " + dump + "\n"
                                     "expect scene RunnerProbeLayer\n");
    const std::string events = (root / "events.jsonl").string();
    ASSERT_EQ(runWith({"--script", script, "--events", events}), 0);

    // The tap and the drag each put one finger down and lift it once.
    EXPECT_EQ(probe.touchesBegan, 2);
    EXPECT_EQ(probe.touchesEnded, 2);
    EXPECT_EQ(probe.backKeys, 1);
    EXPECT_EQ(probe.backgrounds, 1);
    EXPECT_EQ(probe.foregrounds, 1);
    // This is the start of the drag at 100, 100. Each axis scales by itself: 100 * 480 / 1024 is
    // 46.875 and 100 * 320 / 768 is about 41.67.
    EXPECT_NEAR(probe.lastTouch.x, 100 * 480 / 1024.0, 0.5) << "reference units map onto points";
    EXPECT_NEAR(probe.lastTouch.y, 100 * 320 / 768.0, 0.5);

    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << "the screenshot decodes";
    EXPECT_EQ(picture->w, 960);
    EXPECT_EQ(picture->h, 640);
    // Headless frames are drawn when the screenshot asks: it shows the probe's backdrop.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    // Skips 320 rows and then 480 pixels of four bytes. Rows are stepped by pitch because a
    // surface may pad them.
    const auto* centre = static_cast<const Uint8*>(rgba->pixels) + 320 * rgba->pitch + 480 * 4;
    EXPECT_EQ(centre[0], 40);
    EXPECT_EQ(centre[1], 120);
    EXPECT_EQ(centre[2], 200);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(picture);

    std::ifstream dumpFile(dump);
    const auto tree = nlohmann::json::parse(dumpFile);
    for (const char* key : {"t", "frame", "window", "scene"}) EXPECT_TRUE(tree.contains(key)) << key;
    EXPECT_EQ(tree["scene"]["children"][0]["class"], "RunnerProbeLayer");
    // wait 0.5 (30) + tap (2) + drag 0.25 (down, 15 moves, up) + back + background + foreground.
    EXPECT_EQ(tree["frame"], 30 + 2 + 17 + 1 + 2);
    // Time follows the frame count at 60 a second, so 52 frames give about 0.867 seconds however
    // fast the run really was. The screenshot and the dump add no frames.
    EXPECT_NEAR(tree["t"].get<double>(), 52 / 60.0, 1e-3);

    const auto lines = readEvents(events);
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        EXPECT_TRUE(line.contains("t") && line.contains("frame") && line.contains("type")) << line.dump();
    }
    EXPECT_EQ(lines.front()["type"], "scene");
    EXPECT_EQ(lines.front()["class"], "RunnerProbeLayer");
}

TEST_F(RunnerTest, FailedExpectationExitsOneNamingTheLine) {
    ::testing::internal::CaptureStderr();
    const std::string script = write("expect.txt", "wait 0.1\nexpect scene HelloWorld\nwait 5\n");
    EXPECT_EQ(runWith({"--script", script}), 1);
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("expect.txt:2: expected scene HelloWorld, but RunnerProbeLayer runs"), std::string::npos) << error;
}

TEST_F(RunnerTest, ScriptErrorExitsTwoBeforeAnythingIsWritten) {
    ::testing::internal::CaptureStderr();
    // The first line is valid and only the second is bad. The run must still refuse the script as
    // a whole, before it opens the event log or makes the data folder.
    const std::string script = write("bad.txt", "wait 1\ntap 1 two\n");
    const std::string events = (root / "never.jsonl").string();
    EXPECT_EQ(runWith({"--script", script, "--events", events}), 2);
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("bad.txt:2:"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(events)) << "nothing half written";
    EXPECT_FALSE(fs::exists(root / "data")) << "nothing half written";
}

TEST_F(RunnerTest, UnwritableScreenshotIsAScriptError) {
    ::testing::internal::CaptureStderr();
    const std::string script = write("shot.txt", "screenshot /no/such/dir/x.png\n");
    // An unwritable picture gives 2, not the 1 of a failed expectation, so a caller can tell a
    // broken script from a broken app.
    EXPECT_EQ(runWith({"--script", script}), 2);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("shot.txt:1: cannot write the screenshot"),
              std::string::npos);
}

TEST_F(RunnerTest, ARunKeepsNoEventInMemoryWithOrWithoutAnEventLogFile) {
    const std::string events = (root / "events.jsonl").string();
    const std::string script = write("events.txt", "wait 0.5\nbackground\nforeground\nwait 0.5\n");
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{}, std::vector<std::string>{"--events", events}}) {
        std::vector<std::string> args = {"--script", script};
        args.insert(args.end(), extra.begin(), extra.end());
        ASSERT_EQ(runWith(args), 0);
        // The shared log outlives the run, so it can still be inspected after main has returned.
        EXPECT_TRUE(platform::EventLog::shared().events().empty())
            << platform::EventLog::shared().events().size() << " events kept with " << extra.size() << " extra options";
    }
    EXPECT_FALSE(readEvents(events).empty()) << "the file still gets every event";
}

TEST_F(RunnerTest, MissingAssetFolderIsNamed) {
    ::testing::internal::CaptureStderr();
    // runWith() still passes this path, which now leads nowhere. The short time limit below would
    // end the run if it started all the same.
    fs::remove_all(root / "assets");
    EXPECT_EQ(runWith({"--seconds", "0.1"}), 2);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("--assets"), std::string::npos);
}

struct EarlyEnd {
    const char* rest;  // commands after the app closed itself
    int status;
    // Empty when nothing needs to be reported, and the output is then not checked.
    const char* message;
};

class RunnerEarlyEnd : public RunnerTest, public ::testing::WithParamInterface<EarlyEnd> {};

TEST_P(RunnerEarlyEnd, CommandsLeftWhenTheAppClosesAreReported) {
    probe.endOnBack = true;
    ::testing::internal::CaptureStderr();
    const std::string script = write("early.txt", std::string("wait 0.1\nback\n") + GetParam().rest);
    EXPECT_EQ(runWith({"--script", script}), GetParam().status);
    const std::string error = ::testing::internal::GetCapturedStderr();
    if (*GetParam().message) {
        EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunnerEarlyEnd,
    ::testing::Values(EarlyEnd{"wait 1\ntap 1 1\n", 0, ""},
                    EarlyEnd{"wait 1\nexpect scene RunnerProbeLayer\n", 1,
                             "early.txt:4: the app ended before this expectation could be checked"},
                    EarlyEnd{"screenshot /tmp/never.png\n", 2,
                             "early.txt:3: the app ended before this picture or dump could be made"}));

TEST_F(RunnerTest, StatsCountEachFrameForTheSceneItShows) {
    probe.replaceOnBack = true;
    const std::string stats = (root / "stats.jsonl").string();
    // The Back key's frame already shows the scene it brings in; a headless screenshot is no frame.
    const std::string script = write("stats.txt", "frames 10\nback\nframes 5\nscreenshot " +
                                                      (root / "shot.png").string() + "\n");
    ASSERT_EQ(runWith({"--script", script, "--stats", stats}), 0);
    const auto lines = readEvents(stats);
    // One line for each scene class in the order shown, then the total under "*". The probe has
    // its 10 frames, the other layer has the Back frame plus 5, and the total is 16.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["class"], "RunnerProbeLayer");
    EXPECT_EQ(lines[0]["frames"], 10);
    EXPECT_EQ(lines[1]["class"], "RunnerOtherLayer");
    EXPECT_EQ(lines[1]["frames"], 6);
    EXPECT_EQ(lines[2]["class"], "*");
    EXPECT_EQ(lines[2]["frames"], 16);
    EXPECT_GT(lines[2]["peak_rss_mb"].get<double>(), 1.0);
    for (const auto& line : lines) {
        // Headless frames are updated but not drawn, so the draw times are null rather than zeros
        // that would look like measurements.
        EXPECT_EQ(line["drawn"], 0) << line.dump();
        EXPECT_TRUE(line["draw"].is_null()) << line.dump();
        for (const char* key : {"p50", "p99", "max"}) EXPECT_GE(line["update"][key].get<double>(), 0) << key;
        EXPECT_LE(line["update"]["p50"].get<double>(), line["update"]["p99"].get<double>());
        EXPECT_LE(line["update"]["p99"].get<double>(), line["update"]["max"].get<double>());
    }
}

TEST_F(RunnerTest, StatsThatCannotBeWrittenFailTheRun) {
    ::testing::internal::CaptureStderr();
    const std::string events = (root / "events.jsonl").string();
    // The path is tried before the app starts, which is why the event log must not exist
    // afterwards.
    EXPECT_EQ(runWith({"--seconds", "0.1", "--stats", "/no/such/dir/stats.jsonl", "--events", events}), 2);
    std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("--stats: cannot write the frame statistics '/no/such/dir/stats.jsonl'"), std::string::npos)
        << error;
    EXPECT_FALSE(fs::exists(events)) << "nothing ran or was written";
    // A full device takes the file but not its lines: the run is done, and still fails.
    ASSERT_TRUE(fs::exists("/dev/full"));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runWith({"--seconds", "0.1", "--stats", "/dev/full"}), 2);
    error = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("--stats: cannot write the frame statistics '/dev/full'"), std::string::npos) << error;
}

// The probe's Back closes the app, as a close button would: the monkey launches it again and goes on.
TEST_F(RunnerTest, MonkeyRelaunchesAnAppThatEndedAndPrintsItsSummary) {
    probe.endOnBack = true;
    const std::string events = (root / "monkey.jsonl").string();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(runWith({"--monkey", "600", "--events", events}), 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_GT(probe.backKeys, 1);
    // Each Back ends the app and leads to one more launch, and the first launch had none before
    // it: 5 presses would mean 6 launches. Each launch shows the probe's scene once, so the scene
    // count is the same number.
    const std::string launches = "launches " + std::to_string(probe.backKeys + 1) + ", scenes 1 (RunnerProbeLayer " +
                                 std::to_string(probe.backKeys + 1) + "), stalls 0, exit 0\n";
    // Only the start of the summary is fixed here, as the number of frames depends on the events
    // drawn.
    EXPECT_EQ(out.rfind("monkey: seed 7, events 600, frames "), 0u) << out;
    EXPECT_NE(out.find(launches), std::string::npos) << out;
    EXPECT_GT(probe.touchesBegan, 100);
    EXPECT_GT(probe.backgrounds, 0);
    const auto lines = readEvents(events);
    // Scene changes and other records share the file, so only the monkey's own lines are counted,
    // one for each event played.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l["type"] == "monkey"; }), 600);
}
