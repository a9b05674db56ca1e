/*
 * Runs MonkeyRun on a small stage with a frame hook and a wall clock that the tests control, and
 * checks its exit status, its counts and the text it prints. The run calls back into the fixture:
 * the frame hook moves the stage and the made-up clock, and another hook starts a new scene when
 * the app has ended itself. Because the clock is made up, a stall of several seconds costs no real
 * time. The remaining cases check which boxes are offered as touch targets, and that the stall
 * clock leaves out time spent waiting for a processor.
 */
#include "platform/app/MonkeyRun.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "platform/app/TouchTargets.h"
#include "platform/base/Create.h"
#include "platform/director/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/testing/Stage.h"

using platform::MonkeyRun;
using platform::Rect;
using platform::Size;

// At global scope: the summary names the layer's class as the program spells it.
class MonkeyRunLayer : public platform::Layer {};

namespace {

platform::Scene* layerScene() {
    auto* scene = platform::Scene::create();
    scene->addChild(platform::createAutoreleased<MonkeyRunLayer>());
    return scene;
}

struct Fixture {
    platform::testing::Stage stage;
    // Made-up wall time in seconds. It moves only when a frame hook adds to it.
    double wallClock = 0;
    int relaunches = 0;

    Fixture() { stage.run(layerScene()); }

    MonkeyRun::Options options(long events) {
        MonkeyRun::Options o;
        o.seed = 4;
        o.events = events;
        o.watchdog = false;
        // Captures the fixture, as the relaunch hook does, so the fixture must outlive the run;
        // the tests declare it first for that.
        o.wallClock = [this] { return wallClock; };
        // Repeated word for word in the report of a stall, so its 10 events need not match the
        // number passed in.
        o.replayCommand = "tamboree --headless --monkey 10 --seed 4";
        return o;
    }
    MonkeyRun::Hooks hooks(std::function<void()> frame) {
        return {std::move(frame), [] {}, [this] {
                    ++relaunches;
                    // The director is cleared before the new scene is run, so a launch does not
                    // begin on top of the one that ended.
                    stage.director().reset();
                    stage.director().runWithScene(layerScene());
                    return true;
                }};
    }
};

} // namespace

TEST(MonkeyRunTest, HealthyRunPrintsOneSummaryLine) {
    Fixture f;
    MonkeyRun run(f.options(300), f.hooks([&] {
        f.stage.frame();
        f.wallClock += 0.01;
    }));
    std::ostringstream summary;
    EXPECT_EQ(run.run(summary), 0);
    EXPECT_EQ(run.eventsPlayed(), 300);
    EXPECT_GE(run.frames(), 300u) << "every event but a draw runs at least one frame";
    // The whole line is compared. The number of frames is taken from the run itself, since it
    // depends on which events were played.
    EXPECT_EQ(summary.str(), "monkey: seed 4, events 300, frames " + std::to_string(run.frames()) +
                                 ", launches 1, scenes 1 (MonkeyRunLayer 1), stalls 0, exit 0\n");
}

TEST(MonkeyRunTest, StallsFailTheRunWithTheReplay) {
    struct Case {
        const char* what;
        // Seconds of wall time added by each frame from the twentieth on.
        double wallPerFrame;
        // Whether the stage still runs in those frames; without it the simulated clock stands
        // still.
        bool advancesTheClock;
        const char* message;
    };
    // The two kinds of stall are kept apart. 5.5 s is over the limit of 5 s while the stage goes
    // on, and in the second case frames take a harmless 0.01 s but no simulated time passes.
    const Case cases[] = {
        {"a frame longer than the limit", 5.5, true, "stall: a frame took 5.5 s of wall time (the limit is 5 s"},
        {"a simulated clock that stops", 0.01, false, "stall: the simulated clock stopped at"},
    };
    for (const Case& c : cases) {
        Fixture f;
        int frames = 0;
        // The stall comes on the twentieth frame, after a few events.
        MonkeyRun run(f.options(1000), f.hooks([&] {
            // Nineteen healthy frames come first, so the report has earlier events to list.
            const bool stalls = ++frames >= 20;
            if (!stalls || c.advancesTheClock) f.stage.frame();
            f.wallClock += stalls ? c.wallPerFrame : 0.01;
        }));
        ::testing::internal::CaptureStderr();
        std::ostringstream summary;
        EXPECT_EQ(run.run(summary), MonkeyRun::kStalled) << c.what;
        const std::string error = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(run.stalls(), 1) << c.what;
        EXPECT_LT(run.eventsPlayed(), 1000) << c.what << ": the run stops at the stall";
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_NE(error.find("seed 4; replay with: tamboree --headless --monkey 10 --seed 4"), std::string::npos)
            << error;
        EXPECT_NE(error.find("#0 MonkeyRunLayer: "), std::string::npos) << "the events that led there: " << error;
        // The summary is printed after a stall as well, and its exit 3 is the status that run
        // returned.
        EXPECT_NE(summary.str().find("stalls 1, exit 3"), std::string::npos) << summary.str();
    }
}

TEST(MonkeyRunTest, AppThatEndsItselfIsLaunchedAgain) {
    Fixture f;
    int frames = 0;
    MonkeyRun run(f.options(400), f.hooks([&] {
        // The count runs on across launches, so the app ends at frames 150, 300 and so on, and the
        // test needs at least two such ends to pass.
        if (++frames % 150 == 0) f.stage.director().end();
        f.stage.frame();
        f.wallClock += 0.01;
    }));
    std::ostringstream summary;
    EXPECT_EQ(run.run(summary), 0);
    EXPECT_GT(f.relaunches, 1);
    EXPECT_EQ(run.launches(), f.relaunches + 1);
    ASSERT_EQ(run.scenesVisited().size(), 1u);
    // Scenes are counted by class, so the relaunched scenes share one entry whose number grows:
    // two relaunches would give 3.
    EXPECT_EQ(run.scenesVisited()[0].second, f.relaunches + 1) << "each launch runs the scene once more";
}

TEST(TouchTargetsTest, EnabledMenuItemsAndPicturesOfTouchLayersShownWithTheirParents) {
    platform::testing::Stage stage;
    auto* scene = platform::Scene::create();
    auto item = [](float x, float y, bool enabled, bool visible) {
        auto* made = platform::MenuItem::create();
        made->setContentSize(Size(100, 50));
        // With the anchor in the corner, position and size are the box itself: the first item
        // covers 10 to 110 across and 20 to 70 up.
        made->setAnchorPoint({0, 0});
        made->setPosition({x, y});
        made->setEnabled(enabled);
        made->setVisible(visible);
        return made;
    };
    auto picture = [](float x, float y, float side) {
        auto* made = platform::Sprite::create();
        made->setContentSize(Size(side, side));
        made->setAnchorPoint({0, 0});
        made->setPosition({x, y});
        return made;
    };
    auto* menu = platform::Menu::create();
    // At the origin the menu adds no offset, so the positions of its items are positions in the
    // scene.
    menu->setPosition({0, 0});
    menu->addChild(item(10, 20, true, true));     // the one item to aim at
    menu->addChild(item(200, 20, false, true));   // disabled
    menu->addChild(item(400, 20, true, false));   // hidden
    scene->addChild(menu);
    auto* offMenu = platform::Menu::create();
    offMenu->setPosition({0, 0});
    offMenu->setEnabled(false);
    // The item itself is enabled and visible; only its menu being off rules it out.
    offMenu->addChild(item(600, 20, true, true));
    scene->addChild(offMenu);

    auto* touchLayer = platform::Layer::create();
    touchLayer->setTouchEnabled(true);
    touchLayer->addChild(picture(300, 300, 40));  // the one picture to aim at
    // At 900 points a side it covers the whole 512 x 384 window, so it gives no particular place
    // to aim at, unlike the picture of 40.
    touchLayer->addChild(picture(0, 0, 900));     // scenery
    auto* hidden = platform::Node::create();
    hidden->setVisible(false);
    // Small enough and itself visible, this picture is left out only because its parent is hidden.
    hidden->addChild(picture(500, 500, 20));
    touchLayer->addChild(hidden);
    scene->addChild(touchLayer);
    auto* deafLayer = platform::Layer::create();
    // Same size as the accepted picture, but its layer was never set to take touches.
    deafLayer->addChild(picture(700, 300, 40));
    scene->addChild(deafLayer);

    // A window of 512 x 384 points: reference units are twice as large.
    const auto boxes = platform::TouchTargets::of(*scene, Size(512, 384));
    // 1024 / 512 and 768 / 384 are both 2, so the item's (10, 20, 100, 50) doubles to (20, 40,
    // 200, 100) and the picture's (300, 300, 40, 40) to (600, 600, 80, 80).
    EXPECT_EQ(boxes, (std::vector<Rect>{Rect(20, 40, 200, 100), Rect(600, 600, 80, 80)}));
}

// Two threads on one processor: each waits while the other runs, and the clock takes that wait off.
TEST(StallClockTest, WaitForABusyProcessorIsNotCounted) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    cpu_set_t before;
    // Keeps the processors this thread could use, to be put back at the end. Otherwise later tests
    // in the same process would stay on one processor. A 0 as first argument means the calling
    // thread.
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    platform::StallClock clock;
    const double waitedBefore = clock.waitedSeconds();
    std::atomic<bool> stop{false};
    std::thread rival([&] {
        while (!stop) {
        }
    });  // inherits the one processor
    const double start = platform::StallClock::wallSeconds();
    // Spins and does not sleep: a sleeping thread is not queued for the processor, so there would
    // be no wait to measure.
    while (platform::StallClock::wallSeconds() - start < 0.3) {
    }
    // Must come before the join, because the rival loops until it sees this flag.
    stop = true;
    rival.join();
    sched_setaffinity(0, sizeof before, &before);
    const double waited = clock.waitedSeconds() - waitedBefore;
    // Only more than nothing is asked for, since the scheduler decides how the 0.3 s are shared
    // between the two threads.
    EXPECT_GT(waited, 0.0) << "the kernel's run-queue figure is read";
    // The clock is wall time less the time waited, so it can never be ahead of the wall clock.
    EXPECT_LE(clock.now(), platform::StallClock::wallSeconds());
}
