// The launch sequence: its order, what it stores whatever an earlier run left, the window it sets up.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/egg_shooting/EggShootingLevel.h"
#include "games/rabbit/RabbitLevel.h"
#include "shell/SettingsKeys.h"
#include "shell/ShellTestSupport.h"
#include "shell/SplashActivity.h"

using shelltest::AppStage;
using shelltest::StageSettings;

namespace {

// One step of the launch as the event log shows it.
std::string describe(const nlohmann::json& event) {
    // Reads fall back to an empty string, so an event without a type is described as empty instead
    // of throwing. The event is const, so indexing cannot add a key: a host event must carry args,
    // and a store event a value.
    const std::string type = event.value("type", "");
    // dump writes the arguments as compact JSON, so a call with the one string 13 becomes host
    // call_multilang ["13"], the form the expected list uses.
    if (type == "host") return "host " + event.value("method", "") + " " + event["args"].dump();
    if (type == "store") return "store " + event.value("key", "") + " " + event["value"].dump();
    if (type == "scene") return "scene " + event.value("class", "");
    return type;
}

// Keeps the log's order and drops events of other types, so they cannot disturb an exact
// comparison. A flush has no details and is described by its type alone.
std::vector<std::string> launchSteps(platform::testing::Stage& stage) {
    std::vector<std::string> steps;
    for (const nlohmann::json& event : stage.events()) {
        std::string type = event.value("type", "");
        if (type == "host" || type == "store" || type == "flush" || type == "scene")
            steps.push_back(describe(event));
    }
    return steps;
}

// The analytics id the build was configured with (the CMake cache of this build).
std::string configuredAnalyticsId() {
    // The cache is read when the test runs, so the expected id follows the build's configuration
    // and needs no second copy in the test.
    std::ifstream cache(std::string(TAMBOREE_BINARY_DIR) + "/CMakeCache.txt");
    // The entry's type is part of the prefix: an entry cached under a type other than STRING is
    // not found.
    const std::string prefix = "TAMBOREE_ANALYTICS_ID:STRING=";
    for (std::string line; std::getline(cache, line);)
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    // Reached when the file cannot be opened or has no such entry; the tracker step is then
    // expected to carry an empty id.
    return "";
}

}  // namespace

// Compares the whole list at once, so a missing, repeated, extra or swapped step fails.
TEST(Launch, RunsItsStepsInOrderThenTheSplash) {
    AppStage stage;
    stage->frame();
    // Each store is followed by its own flush. Ad_Gravity_Bottom goes to true and then to false,
    // so the banner ends at the top; reordering these stores would change what the launch leaves
    // behind.
    const std::vector<std::string> expected = {
        "host call_multilang [\"13\"]",
        "host setTrackerWithTrackingId " + nlohmann::json::array({configuredAnalyticsId()}).dump(),
        "store Scale_Ratio 1.0",
        "flush",
        "store Ad_Gravity_Bottom true",
        "flush",
        "store Scale_Ratio 1.0",
        "flush",
        "store Ad_Gravity_Bottom false",
        "flush",
        // The splash's creation: the "more" button hidden, the banner shown.
        "host hideMore []",
        "host getAd []",
        "host adshow []",
        "scene SplashActivity",
    };
    EXPECT_EQ(launchSteps(*stage), expected);
}

// Checks the class and signature of the two calls, which the step list above leaves out. No frame
// is needed, as both calls are made during the launch itself.
TEST(Launch, TellsTheHostThroughTheActivityClassOfTheBuild) {
    AppStage stage;
    auto languages = shelltest::eventsWhere(*stage, "host", "method", "call_multilang");
    // Asserted rather than expected, because the next lines index the first element.
    ASSERT_EQ(languages.size(), 1u);
    EXPECT_EQ(languages[0]["class"], HostClasses::activity());
    // In JNI notation this is one String argument and no result.
    EXPECT_EQ(languages[0]["signature"], "(Ljava/lang/String;)V");
    auto trackers = shelltest::eventsWhere(*stage, "host", "method", "setTrackerWithTrackingId");
    ASSERT_EQ(trackers.size(), 1u);
    EXPECT_EQ(trackers[0]["class"], HostClasses::kAnalytics);
    EXPECT_EQ(trackers[0]["signature"], "(Ljava/lang/String;)V");
}

struct EarlierRun {
    const char* name;
    const char* settingsFile;  // what an earlier run left in settings.json ("" none)
};

class LaunchAfterEarlierRun : public ::testing::TestWithParam<EarlierRun> {};

// Whatever the file held, the launch must overwrite both settings, in memory and on disk, before
// the splash is shown.
TEST_P(LaunchAfterEarlierRun, StoresFullHeightAndTopBanner) {
    const EarlierRun run = GetParam();
    // The case is captured by value because the stage keeps the callback inside its own launch
    // function.
    AppStage stage(StageSettings{.beforeLaunch = [run](const std::string& folder) {
        // Looks at the first character only: the empty text writes no file, which is the case of a
        // first launch.
        if (*run.settingsFile) {
            shelltest::writeFile(folder + "/settings.json", run.settingsFile);
            // The store was already open on this folder before the file was written, so it has to
            // be opened again to read it.
            platform::SettingsStore::shared().open(folder);
        }
    }});
    platform::SettingsStore& store = platform::SettingsStore::shared();
    // An exact comparison is fine here, since 1.0 has an exact float form.
    EXPECT_EQ(store.floatForKey(SettingsKeys::kScaleRatio), 1.0f);
    EXPECT_FALSE(store.boolForKey(SettingsKeys::kAdGravityBottom));
    // And so on disk: a new store reading the file sees the same.
    platform::SettingsStore reread;
    reread.open(store.folder());
    EXPECT_EQ(reread.floatForKey(SettingsKeys::kScaleRatio), 1.0f);
    EXPECT_FALSE(reread.boolForKey(SettingsKeys::kAdGravityBottom));
    // The splash runs at full height.
    stage->frame();
    ASSERT_NE(stage->runningLayer<SplashActivity>(), nullptr);
    EXPECT_EQ(stage->runningScene()->scaleY(), 1.0f);
}

// Squeezed is a valid file with the opposite values, Corrupt breaks off inside a key, and
// WrongTypes parses but holds a string and an array where a number and a boolean belong.
INSTANTIATE_TEST_SUITE_P(
    EarlierRuns, LaunchAfterEarlierRun,
    ::testing::Values(EarlierRun{"Nothing", ""},
                      EarlierRun{"Squeezed",
                                 R"({"Scale_Ratio": 0.5, "Ad_Gravity_Bottom": true, "Best_basket": 7})"},
                      EarlierRun{"Corrupt", "{\"Scale_Ratio\": 0.5, \"Ad_Gr"},
                      EarlierRun{"WrongTypes", R"({"Scale_Ratio": "tall", "Ad_Gravity_Bottom": [1]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The launch stores only the scale and the banner position, so other keys in the file must survive
// its flushes.
TEST(Launch, KeepsTheBestScoresOfAnEarlierRun) {
    AppStage stage(StageSettings{.beforeLaunch = [](const std::string& folder) {
        shelltest::writeFile(folder + "/settings.json", R"({"Best_basket": 7, "highscore": 120})");
        platform::SettingsStore::shared().open(folder);
    }});
    EXPECT_EQ(platform::SettingsStore::shared().intForKey(SettingsKeys::kBestBasket), 7);
    EXPECT_EQ(platform::SettingsStore::shared().intForKey(SettingsKeys::kHighscoreTeddy), 120);
}

TEST(Launch, StartsWithSoundOnWhateverTheLastRunChose) {
    // The callback runs after the stage has reset the globals and before the delegate launches, so
    // the launch itself sees sound off.
    AppStage stage(StageSettings{.beforeLaunch = [](const std::string&) { status_sound = 0; }});
    // The globals are the program's own: a new process starts them afresh.
    restoreInitialGlobals();
    EXPECT_EQ(status_sound, 1);
    EXPECT_EQ(ScalePixels, 100.0f);
    EXPECT_EQ(game_load, 0);
    EXPECT_EQ(RABBIT_LEVEL_NO, 1);
    EXPECT_EQ(Egg_Shooting_Lvl_Count, 0);
    // Compares the characters, not the pointers.
    EXPECT_STREQ(Best_Score_football, "Best_Score_football");
}

struct FrameCase {
    float width, height;
    // The part of the 480 x 320 design area the frame shows.
    float visibleWidth, visibleHeight;
};

class LaunchOnFrame : public ::testing::TestWithParam<FrameCase> {};

// The larger of the two axis ratios sets the scale, so the frame is filled and the excess is cut.
// For 1024 x 768 the ratios are 2.133 and 2.4; dividing by 2.4 leaves 426.67 x 320 visible. For
// 1280 x 720 they are 2.667 and 2.25, which leaves 480 x 270.
TEST_P(LaunchOnFrame, EveryScreenSees480By320Points) {
    const FrameCase frame = GetParam();
    AppStage stage(StageSettings{.frameSize = {frame.width, frame.height}});
    platform::Director& director = platform::Director::shared();
    EXPECT_EQ(director.winSize(), platform::Size(480, 320));
    EXPECT_NEAR(director.visibleSize().width, frame.visibleWidth, 0.01);
    EXPECT_NEAR(director.visibleSize().height, frame.visibleHeight, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Frames, LaunchOnFrame,
                         ::testing::Values(FrameCase{960, 640, 480, 320}, FrameCase{480, 320, 480, 320},
                                           // 4:3: the sides are cut off.
                                           FrameCase{1024, 768, 426.6667f, 320},
                                           // 16:9: the top and bottom are cut off.
                                           FrameCase{1280, 720, 480, 270}));

// A stack of one means the splash was not pushed over another scene.
TEST(Launch, RunsTheSplashAsTheOnlySceneOfTheStack) {
    AppStage stage;
    stage->frame();
    EXPECT_EQ(platform::Director::shared().sceneStackSize(), 1u);
    EXPECT_EQ(shelltest::lastSceneClass(*stage), "SplashActivity");
}
