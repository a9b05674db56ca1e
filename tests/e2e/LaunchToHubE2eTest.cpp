// The real program on the generated asset pack, from launch to the game hub: a script taps the
// splash's play picture and the title's play button, expects each scene, dumps the tree and takes a
// screenshot of every screen. The tests read what the run left: the scenes in order, the sounds,
// the host calls and stored keys, the tapped nodes' boxes and the pictures.
//
// The program runs once for the whole suite; every test fails when the pack has not been generated.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "shell/HostClasses.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// One frame at 60 per second, about 0.0167 s: the slack allowed when sound times are compared.
constexpr float kFrame = 1.0f / 60.0f;
// No size is passed on the command line, so the screenshots must come out at this one.
constexpr int kFrameWidth = 960;  // the program's default frame
constexpr int kFrameHeight = 640;

// Where each screen's play control stands, in reference units (the script's taps).
constexpr float kSplashPlayX = 538, kSplashPlayY = 203;
// These constants are both written into the script and checked against the dumped boxes, so a
// moved button shows up as a box that no longer holds its point.
constexpr float kTitlePlayX = 512, kTitlePlayY = 250;

// Looks only for the folder, not for what is in it.
bool packPresent() { return fs::is_directory(TAMBOREE_ASSET_PACK); }

// One run of the program, shared by the tests; its folder goes when the suite ends.
struct LaunchRun {
    fs::path work;
    ProgramRun program;
    // One entry per log line, in log order; a line that is not JSON stays as a discarded value.
    std::vector<json> events;

    std::string path(const std::string& name) const { return (work / name).string(); }

    // The function's static is built on the first call and handed out unchanged afterwards, so
    // whichever test comes first pays for the run, and a failed run is not tried again.
    static const LaunchRun& shared() {
        static const LaunchRun run = make();
        return run;
    }

    // Does the whole run: empties the folder, writes the script, runs the program to its end, then
    // loads the event log. Dumps and pictures stay on disk and are read by the tests that need
    // them.
    static LaunchRun make() {
        LaunchRun run;
        run.work = fs::temp_directory_path() / ("tamboree-launch-e2e-" + std::to_string(::getpid()));
        fs::remove_all(run.work);
        fs::create_directories(run.work);
        const std::string script = run.path("launch-to-hub.txt");
        // Every screen is dumped and shot before its tap, so the files show the controls as they
        // stood when they were tapped. The temporary stream closes at the end of the statement,
        // before the program reads the script.
        std::ofstream(script) << "# splash\n"
                                 "wait 0.5\n"
                                 "expect scene SplashActivity\n"
                                 "dump " << run.path("splash.json") << "\n"
                                 "screenshot " << run.path("splash.png") << "\n"
                                 "tap " << kSplashPlayX << ' ' << kSplashPlayY << "\n"
                                 "# title screen\n"
                                 "wait 0.5\n"
                                 "expect scene mainscreen\n"
                                 "dump " << run.path("title.json") << "\n"
                                 "screenshot " << run.path("title.png") << "\n"
                                 "tap " << kTitlePlayX << ' ' << kTitlePlayY << "\n"
                                 "# game hub\n"
                                 "wait 0.5\n"
                                 "expect scene HelloWorld\n"
                                 "dump " << run.path("hub.json") << "\n"
                                 "screenshot " << run.path("hub.png") << "\n";
        run.program = ProgramRun::run({"--headless", "--assets", TAMBOREE_ASSET_PACK, "--data", run.path("data"),
                                       "--seed", "7", "--script", script, "--events", run.path("events.jsonl")},
                                      run.work.string());
        std::ifstream log(run.path("events.jsonl"));
        for (std::string line; std::getline(log, line);) {
            // Parsing without exceptions keeps a broken line as a discarded value, which the test
            // of the log's format then reports.
            run.events.push_back(json::parse(line, nullptr, false));
        }
        return run;
    }

    // Keeps the log's order even across several types; the tests that set host calls against
    // scenes, or stores against flushes, depend on that.
    std::vector<json> eventsOfType(const std::set<std::string>& types) const {
        std::vector<json> found;
        for (const json& event : events) {
            // value() throws on anything but an object, so discarded lines have to be ruled out
            // first.
            if (event.is_object() && types.count(event.value("type", ""))) found.push_back(event);
        }
        return found;
    }

    // Simulated time of the "scene" event naming the class.
    std::optional<double> sceneStart(const std::string& layerClass) const {
        // The first matching event wins if a scene runs more than once.
        for (const json& event : eventsOfType({"scene"})) {
            if (event.value("class", "") == layerClass) return event["t"].get<double>();
        }
        return std::nullopt;
    }

    // A missing or broken file gives a discarded value rather than an exception, so callers check
    // is_discarded() before reading it.
    json dump(const std::string& name) const {
        std::ifstream in(path(name));
        return json::parse(in, nullptr, false);
    }
};

class LaunchToHubE2e : public testing::Test {
protected:
    static void TearDownTestSuite() {
        // Without the check, shared() would start the program here just to learn which folder to
        // delete.
        if (packPresent()) fs::remove_all(LaunchRun::shared().work);
    }
    // The pack is checked first because run() starts the program on its first use. A fatal failure
    // in SetUp keeps the test's body from running, so the tests can rely on an exit status of 0.
    void SetUp() override {
        ASSERT_TRUE(packPresent()) << "no asset pack at " << TAMBOREE_ASSET_PACK
                                   << " (the build makes it: cmake --build BUILD --target asset_pack)";
        ASSERT_EQ(run().program.status, 0) << run().program.err;
    }
    static const LaunchRun& run() { return LaunchRun::shared(); }
};

// The first node of the tree (depth first) for which the test holds.
const json* findNode(const json& node, const std::function<bool(const json&)>& test) {
    // The node is tested before its children, so a parent wins over a match inside it. The result
    // points into the caller's tree and is valid only as long as that tree. Each visited node
    // needs a "children" entry, since [] on a const json cannot add one.
    if (test(node)) return &node;
    for (const json& child : node["children"]) {
        if (const json* found = findNode(child, test)) return found;
    }
    return nullptr;
}

bool showsPicture(const json& node, const std::string& file) {
    // A node may name its picture as a whole texture or as a frame; either one counts, and a
    // missing field reads as empty text.
    return node.value("texture", "") == file || node.value("frame", "") == file;
}

// Whether the reference point lies in the node's box (window points, origin bottom left).
bool boxHoldsReferencePoint(const json& node, const json& window, float x, float y) {
    // Reference units span 1024 by 768 and are scaled to the window on each axis separately. In a
    // 480 by 320 window the splash's tap at 538, 203 becomes about 252.2, 84.6. A point exactly on
    // an edge of the box counts as outside.
    const float px = x * window[0].get<float>() / 1024;
    const float py = y * window[1].get<float>() / 768;
    const json& box = node["box"];
    const float left = box[0], bottom = box[1], width = box[2], height = box[3];
    return px > left && px < left + width && py > bottom && py < bottom + height;
}

// Puts a call on one line for failure messages: class, method, signature, arguments, and a note
// when the host did not find the method.
std::string describeHostCall(const json& event) {
    return event.value("class", "") + "." + event.value("method", "") + " " + event.value("signature", "") + " " +
           event["args"].dump() + (event.value("found", false) ? "" : " (not found)");
}

// One row of the expected call lists, compared field by field with a "host" event.
struct ExpectedHostCall {
    std::string hostClass;
    std::string method;
    std::string signature;
    std::optional<json> args;  // nullopt: one text argument, not empty (a build setting)
};

} // namespace

TEST_F(LaunchToHubE2e, EveryEventLineIsJsonWithTimeFrameAndType) {
    ASSERT_FALSE(run().events.empty());
    for (const json& event : run().events) {
        // Fatal, because the field checks below make sense only on an object; a line that failed
        // to parse stops the test here.
        ASSERT_TRUE(event.is_object()) << "a line of the event log is not JSON";
        EXPECT_TRUE(event.contains("t") && event.contains("frame") && event.contains("type")) << event;
    }
}

TEST_F(LaunchToHubE2e, ScenesRunInOrderSplashTitleHub) {
    std::vector<std::string> classes;
    for (const json& event : run().eventsOfType({"scene"})) classes.push_back(event.value("class", ""));
    // The whole list is compared, so a repeated or extra scene fails as surely as a missing one.
    EXPECT_EQ(classes, (std::vector<std::string>{"SplashActivity", "mainscreen", "HelloWorld"}));
}

// Ties the script's taps to the layout: each tap point must lie inside the box the dump gives for
// the control. The scene events show that the screens changed; this shows that the taps landed
// where the controls are.
TEST_F(LaunchToHubE2e, TapsHitThePlayControlsTheDumpsShow) {
    const json splash = run().dump("splash.json");
    ASSERT_FALSE(splash.is_discarded());
    EXPECT_EQ(splash["window"], json::array({480, 320}));
    EXPECT_EQ(splash["scene"]["children"][0].value("class", ""), "SplashActivity");
    const json* playPicture =
        findNode(splash["scene"], [](const json& node) { return showsPicture(node, "play_portrait.png"); });
    // Fatal, since the pointer is dereferenced next.
    ASSERT_NE(playPicture, nullptr) << "the splash shows no play_portrait.png";
    EXPECT_TRUE(boxHoldsReferencePoint(*playPicture, splash["window"], kSplashPlayX, kSplashPlayY))
        << "play picture box " << (*playPicture)["box"];

    const json title = run().dump("title.json");
    ASSERT_FALSE(title.is_discarded());
    EXPECT_EQ(title["scene"]["children"][0].value("class", ""), "mainscreen");
    // The play button: the tappable item whose picture is play.png.
    const json* playButton = findNode(title["scene"], [](const json& node) {
        // The search looks for the menu item rather than the bare picture, because the item's box
        // is the one to check. The inner search starts at the item itself, so a picture set
        // directly on it counts too.
        return node.value("kind", "") == "MenuItem" &&
               findNode(node, [](const json& inner) { return showsPicture(inner, "play.png"); }) != nullptr;
    });
    ASSERT_NE(playButton, nullptr) << "the title screen has no play.png button";
    EXPECT_TRUE(boxHoldsReferencePoint(*playButton, title["window"], kTitlePlayX, kTitlePlayY))
        << "play button box " << (*playButton)["box"];

    const json hub = run().dump("hub.json");
    ASSERT_FALSE(hub.is_discarded());
    EXPECT_EQ(hub["scene"]["children"][0].value("class", ""), "HelloWorld");
}

TEST_F(LaunchToHubE2e, SoundsOfTitleAndHub) {
    const auto titleStart = run().sceneStart("mainscreen");
    const auto hubStart = run().sceneStart("HelloWorld");
    // Both times are dereferenced below, so a scene missing from the log has to end the test here.
    ASSERT_TRUE(titleStart && hubStart);

    // The title screen restarts the background music; nothing else touches the music.
    std::vector<std::string> music;
    for (const json& event : run().eventsOfType({"music"})) {
        music.push_back(event.value("op", "") + " " + event.value("file", "") +
                        (event.value("loop", false) ? " looping" : ""));
        // Times are simulated, so the music events can be held to the very moment the title's
        // scene starts.
        EXPECT_NEAR(event["t"].get<double>(), *titleStart, 1e-6) << event;
    }
    // The stop event names no file, hence the blank left after "stop".
    EXPECT_EQ(music, (std::vector<std::string>{"stop ", "play Main_Background.ogg looping"}));

    // Each screen plays its jingle once, 0.3 s after it was built; the two taps play nothing.
    const auto effects = run().eventsOfType({"effect"});
    // The exact count also proves that the taps made no sound; it must be fatal because both
    // entries are indexed below.
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].value("file", ""), "Main_Title.ogg");
    EXPECT_EQ(effects[1].value("file", ""), "Main_Title.mp3");
    // One frame of slack either way: a start between about 0.283 and 0.317 s after the scene
    // passes.
    EXPECT_NEAR(effects[0]["t"].get<double>() - *titleStart, 0.3, kFrame);
    EXPECT_NEAR(effects[1]["t"].get<double>() - *hubStart, 0.3, kFrame);
    // The default of true makes an event without a "loop" field fail instead of passing unnoticed.
    for (const json& effect : effects) EXPECT_FALSE(effect.value("loop", true)) << effect;
    EXPECT_NE(effects[0]["id"], effects[1]["id"]);
    EXPECT_TRUE(run().eventsOfType({"effects-stop-all", "effect-stop"}).empty());
}

// Compares the calls to the host with a fixed list for each screen, in order. A screen's calls are
// logged before its scene event, so that event closes the screen's group.
TEST_F(LaunchToHubE2e, HostCallsOfLaunchAndOfEachScreen) {
    const std::string activity = HostClasses::activity();
    // Signatures are in JNI form: this one takes nothing and returns an object of the activity's
    // class, while the one below takes a string and returns nothing.
    const std::string activityGetter = "()L" + activity + ";";
    const std::string text = "(Ljava/lang/String;)V";
    const std::vector<ExpectedHostCall> launch = {
        {activity, "call_multilang", text, json::array({"13"})},
        {HostClasses::kAnalytics, "setTrackerWithTrackingId", text, std::nullopt},
        // The splash, built at launch: hide the "more" button, show the banner.
        {activity, "hideMore", activityGetter, json::array()},
        {activity, "getAd", activityGetter, json::array()},
        {activity, "adshow", "()V", json::array()},
    };
    const std::vector<ExpectedHostCall> title = {
        {activity, "mainScreenTrue", activityGetter, json::array()},
        {activity, "showMore", activityGetter, json::array()},
        {activity, "showMore", activityGetter, json::array()},
        {activity, "showMore", activityGetter, json::array()},
    };
    const std::vector<ExpectedHostCall> hub = {
        {activity, "mainScreenFalse", activityGetter, json::array()},
        {HostClasses::kBaseActivity, "showInterstitialAd", "()V", json::array()},
        {activity, "showMore", activityGetter, json::array()},
    };

    // The host calls made before each scene starts running, grouped by that scene.
    std::vector<std::vector<json>> groups(1);
    // The first group is open before any scene; each scene event then opens the next. Three scenes
    // give four groups: 0 for launch and splash, 1 for the title, 2 for the hub, and 3 for
    // whatever follows the hub's start.
    for (const json& event : run().eventsOfType({"host", "scene"})) {
        if (event["type"] == "scene") {
            groups.emplace_back();
        } else {
            groups.back().push_back(event);
        }
    }
    ASSERT_EQ(groups.size(), 4u) << "three scenes";
    // gtest evaluates the message only on failure, that is when the group has a first entry, so
    // the index is never used on an empty group.
    EXPECT_TRUE(groups[3].empty()) << "no host call after the hub started: " << describeHostCall(groups[3][0]);

    const std::vector<ExpectedHostCall>* expected[] = {&launch, &title, &hub};
    const char* screens[] = {"launch and splash", "title screen", "hub"};
    for (int screen = 0; screen < 3; ++screen) {
        SCOPED_TRACE(screens[screen]);
        const std::vector<json>& calls = groups[static_cast<std::size_t>(screen)];
        // The sizes must agree before the loop indexes both lists by the same position.
        ASSERT_EQ(calls.size(), expected[screen]->size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const ExpectedHostCall& want = (*expected[screen])[i];
            const json& call = calls[i];
            EXPECT_EQ(call.value("class", ""), want.hostClass) << describeHostCall(call);
            EXPECT_EQ(call.value("method", ""), want.method) << describeHostCall(call);
            EXPECT_EQ(call.value("signature", ""), want.signature) << describeHostCall(call);
            EXPECT_TRUE(call.value("found", false)) << "the desktop host answers " << describeHostCall(call);
            if (want.args) {
                EXPECT_EQ(call["args"], *want.args) << describeHostCall(call);
            } else {
                // For a build setting the value is not fixed, so only its shape is checked: a
                // single text that is not empty.
                ASSERT_EQ(call["args"].size(), 1u) << describeHostCall(call);
                EXPECT_TRUE(call["args"][0].is_string() && !call["args"][0].get<std::string>().empty())
                    << describeHostCall(call);
            }
        }
    }
}

// Checks that every stored key is followed by its own flush before the next key is written.
TEST_F(LaunchToHubE2e, LaunchStoresViewScaleAndBannerEdgeEachFlushedAtOnce) {
    const auto splashStart = run().sceneStart("SplashActivity");
    ASSERT_TRUE(splashStart);
    std::vector<std::string> writes;
    for (const json& event : run().eventsOfType({"store", "flush"})) {
        if (event["t"].get<double>() >= *splashStart) continue;  // the program's own flush when it ends
        // dump() writes the value as JSON, so the type shows in the text: a floating 1 reads
        // "1.0", an integer would read "1".
        writes.push_back(event["type"] == "flush" ? "flush" : event.value("key", "") + "=" + event["value"].dump());
    }
    // Both keys are written twice before the splash starts, and the banner's edge ends as false.
    // The order matters: two stores in a row followed by a single flush would not match.
    EXPECT_EQ(writes, (std::vector<std::string>{"Scale_Ratio=1.0", "flush", "Ad_Gravity_Bottom=true", "flush",
                                                "Scale_Ratio=1.0", "flush", "Ad_Gravity_Bottom=false", "flush"}));
    for (const json& event : run().eventsOfType({"store"})) {
        EXPECT_LT(event["t"].get<double>(), *splashStart) << "neither title nor hub stores anything: " << event;
    }
}

// Checks that each screenshot loads, has the frame's size, is not nearly one colour, and differs
// from the screen before it.
TEST_F(LaunchToHubE2e, ScreenshotsOfTheThreeScreensDecodeAtTheFrameSize) {
    std::vector<std::vector<Uint32>> samples;
    for (const char* name : {"splash.png", "title.png", "hub.png"}) {
        SCOPED_TRACE(name);
        SDL_Surface* loaded = IMG_Load(run().path(name).c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // The conversion gives four bytes per pixel whatever the file's format, which reading
        // pixels as Uint32 below relies on. It makes a new surface, so the loaded one is freed
        // separately.
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->w, kFrameWidth);
        EXPECT_EQ(shot->h, kFrameHeight);
        // A coarse grid of pixels: a screen drawn with its pictures is far from one flat colour.
        std::vector<Uint32> grid;
        std::set<Uint32> colours;
        // A step of 32 over 960 by 640 gives 30 columns and 20 rows, 600 samples per screen.
        for (int y = 0; y < shot->h; y += 32) {
            for (int x = 0; x < shot->w; x += 32) {
                // The pitch is in bytes, so it is divided by 4 to count pixels. With a pitch of
                // 3840, the sample at x 64, y 32 is at index 32 * 3840 / 4 + 64 = 30784.
                const Uint32 pixel = static_cast<const Uint32*>(shot->pixels)[y * shot->pitch / 4 + x];
                grid.push_back(pixel);
                colours.insert(pixel);
            }
        }
        // No fatal check stands between the conversion's null check and this line, so the surface
        // is freed even when the size is wrong.
        SDL_FreeSurface(shot);
        EXPECT_GT(colours.size(), 50u) << "the screenshot is nearly one colour";
        samples.push_back(std::move(grid));
    }
    // A fatal failure inside the loop has already left the test, but the indexing below still
    // states its need for three grids.
    ASSERT_EQ(samples.size(), 3u);
    // The grids differ as soon as one sample does, so this catches a screen that never changed,
    // not one that changed only a little.
    EXPECT_NE(samples[0], samples[1]) << "splash and title look the same";
    EXPECT_NE(samples[1], samples[2]) << "title and hub look the same";
}
