/*
 * Drives the shared director one stage frame at a time and checks when scene changes take effect,
 * what each scene hears, and what is still alive afterwards. Replace, push and pop calls ask for a
 * swap that a later frame carries out, so a test asks, runs a frame, then looks. Scenes write
 * their life into a journal, which many tests clear once the first scene runs so that the expected
 * list holds just the change under test. Timer probes show whether a scene still ticks, and live
 * object counts show what was not let go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "CoreProbes.h"
#include "platform/base/EventLog.h"
#include "platform/actions/ActionManager.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/assets/TextureCache.h"
#include "platform/base/RefPtr.h"
#include "platform/director/Transitions.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Sprite.h"
#include "platform/scheduler/Scheduler.h"
#include "platform/testing/Stage.h"

using namespace platform;
using platform::testing::Stage;
using coretest::Journal;
using coretest::JournalScene;
using coretest::TimerProbe;
using coretest::tickA;

namespace directortest {

// The scene event test compares the qualified name directortest::TitleLayer as a string, so
// renaming this class or moving it to another namespace breaks that test.
class TitleLayer : public Layer {
public:
    static TitleLayer* create() {
        auto* layer = new TitleLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
};

// Stands in for a transition: runs the incoming scene while it shows, and retires the outgoing one
// when the director replaces it (the protocol documented on Director).
class FakeTransition : public Scene {
public:
    static FakeTransition* create(Scene* incoming, Scene* outgoing) {
        auto* t = new FakeTransition();
        t->init();
        t->in_ = incoming;
        t->out_ = outgoing;
        t->autorelease();
        return t;
    }
    // Answering true changes how the director treats this scene: the old scene is not exited when
    // it comes in, touches are off while it runs, and it gets no scene event. The transition test
    // below checks all three.
    bool isTransition() const override { return true; }
    void onEnter() override {
        Scene::onEnter();
        in_->onEnter();
    }
    // Runs when the final scene replaces the transition. The outgoing scene must exit before its
    // cleanup, as in a plain replacement. The incoming scene was entered earlier, so it hears just
    // that the transition has finished.
    void onExit() override {
        Scene::onExit();
        out_->onExit();
        out_->cleanup();
        in_->onEnterTransitionDidFinish();
    }

private:
    // Owning references: the outgoing scene has to stay alive until onExit has made its last calls
    // on it.
    RefPtr<Scene> in_, out_;
};

} // namespace directortest

namespace {

std::vector<std::string> sceneEventClasses() {
    std::vector<std::string> classes;
    for (const auto& event : EventLog::shared().eventsOfType("scene")) classes.push_back(event["class"]);
    return classes;
}

// The first probe asks for the replacement while the frame's timers are still running. p2.A after
// p1.A shows that the request does not cut the timers short, and A.freed after B.enter shows that
// the old scene outlives its successor's entry.
TEST(Director, AReplacementTakesEffectAfterTheFramesTimersOldExitingBeforeNewEnters) {
    Journal journal;
    // Locals are destroyed in reverse order, so the stage goes first and a scene freed with it can
    // still write to the journal.
    Stage stage;
    JournalScene* a = JournalScene::create(journal, "A");
    stage.run(a);
    auto* first = TimerProbe::create();
    auto* second = TimerProbe::create();
    for (auto [probe, name] : {std::pair{first, "p1"}, std::pair{second, "p2"}}) {
        a->addChild(probe);
        probe->journal = &journal;
        probe->name = name;
        probe->scheduleOnce(tickA(), 0);
    }
    first->onA = [&] { Director::shared().replaceScene(JournalScene::create(journal, "B")); };
    journal.lines.clear();
    stage.frame();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"p1.A", "p2.A", "A.exit", "A.cleanup", "B.enter", "A.freed"}));
    EXPECT_EQ(Director::shared().nextScene(), nullptr);
}

TEST(Director, OfTwoReplacementsInOneFrameTheLastWinsAndTheFirstIsCleanedUpAndFreedUnrun) {
    Journal journal;
    Stage stage;
    stage.run(JournalScene::create(journal, "A"));
    journal.lines.clear();
    Director::shared().replaceScene(JournalScene::create(journal, "B"));
    Director::shared().replaceScene(JournalScene::create(journal, "C"));
    stage.frame();
    // B.cleanup comes ahead of A.exit, so the scene that lost is dealt with before the swap. It
    // has no enter or exit line because it never ran.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"B.cleanup", "A.exit", "A.cleanup", "C.enter", "A.freed", "B.freed"}));
    EXPECT_EQ(Director::shared().sceneStackSize(), 1u);
}

// With no room for unused pictures, a picture only the replaced scene showed leaves the cache with
// it; one a covered scene still shows, or the new scene shows too, stays.
TEST(Director, ASceneChangeLetsGoOfPicturesOnlyTheSceneLeftUsed) {
    Stage stage;
    TextureCache& cache = TextureCache::shared();
    cache.setUnusedBytesKept(0);
    // Builds a scene with one sprite for each key. A picture already cached is used again, so two
    // scenes naming shared.png show one and the same texture.
    const auto sceneShowing = [&](std::initializer_list<const char*> keys) {
        Scene* scene = Scene::create();
        for (const char* key : keys) {
            if (!cache.textureForKey(key)) cache.addTexture(Texture::createFromPixels(2, 2, nullptr, key), key);
            scene->addChild(Sprite::createWithTexture(cache.textureForKey(key)));
        }
        return scene;
    };
    stage.run(sceneShowing({"left.png", "shared.png"}));
    Director::shared().replaceScene(sceneShowing({"shared.png"}));
    stage.frame();
    EXPECT_EQ(cache.textureForKey("left.png"), nullptr);
    EXPECT_NE(cache.textureForKey("shared.png"), nullptr);
    Director::shared().pushScene(sceneShowing({"on top.png"}));
    stage.frame();
    EXPECT_NE(cache.textureForKey("shared.png"), nullptr) << "the covered scene still shows it";
    // The cache is shared, so the limit of zero is lifted again; -1 cast to size_t is the largest
    // value the type holds.
    cache.setUnusedBytesKept(static_cast<std::size_t>(-1));
}

TEST(Director, TheHandOverHookSeesEveryReplacementAndPushWithTheNewSceneAlreadyNext) {
    Stage stage;
    std::vector<std::tuple<Scene*, Scene*, SceneChange>> calls;
    Director::shared().setSceneHandOverHook([&](Scene* incoming, Scene* outgoing, SceneChange kind) {
        // Checked inside the hook, since nextScene is null again once the swap is done.
        EXPECT_EQ(Director::shared().nextScene(), incoming);
        calls.emplace_back(incoming, outgoing, kind);
    });
    Scene* a = Scene::create();
    Director::shared().runWithScene(a);
    stage.frame();
    Scene* b = Scene::create();
    Director::shared().replaceScene(b);
    stage.frame();
    Scene* c = Scene::create();
    Director::shared().pushScene(c);
    stage.frame();
    ASSERT_EQ(calls.size(), 3u);
    // The first scene also goes through the hook: it counts as a push with no outgoing scene.
    EXPECT_EQ(calls[0], std::make_tuple(a, nullptr, SceneChange::Push));
    EXPECT_EQ(calls[1], std::make_tuple(b, a, SceneChange::Replace));
    EXPECT_EQ(calls[2], std::make_tuple(c, b, SceneChange::Push));
    // The platform applies no rule of its own.
    EXPECT_FLOAT_EQ(c->scaleY(), 1.0f);
}

TEST(Director, APushedSceneCoversTheRunningOneWhichResumesOnPop) {
    Journal journal;
    Stage stage;
    JournalScene* a = JournalScene::create(journal, "A");
    stage.run(a);
    auto* probe = TimerProbe::create();
    a->addChild(probe);
    probe->schedule(tickA(), 0);
    journal.lines.clear();
    Director::shared().pushScene(JournalScene::create(journal, "B"));
    stage.frames(10);
    // A.cleanup must be missing here. A covered scene is exited but keeps its timers; cleanup
    // would drop them and A could not resume on the pop.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A.exit", "B.enter"}));
    // The push frame's timers ran before its swap; from then on the covered scene's timers wait.
    EXPECT_EQ(probe->framesA.size(), 1u);
    journal.lines.clear();
    Director::shared().popScene();
    stage.frames(3);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"B.exit", "B.cleanup", "A.enter", "B.freed"}));
    EXPECT_EQ(probe->framesA.size(), 3u);  // A enters at the pop frame's swap, then runs two frames
}

TEST(Director, ASceneCoveredThroughATransitionKeepsItsTimersForItsReturn) {
    Journal journal;
    Stage stage;
    JournalScene* a = JournalScene::create(journal, "A");
    stage.run(a);
    auto* probe = TimerProbe::create();
    a->addChild(probe);
    probe->schedule(tickA(), 0);
    Director::shared().pushScene(TransitionFade::create(0.2f, JournalScene::create(journal, "B")));
    stage.advance(0.5f);
    ASSERT_FALSE(Director::shared().runningScene()->isTransition());
    EXPECT_EQ(Director::shared().sceneStackSize(), 2u);
    journal.lines.clear();
    // A may still tick while the fade plays, so the count is taken now and the end is measured
    // against it rather than against a fixed number.
    const std::size_t runsWhileCovered = probe->framesA.size();
    Director::shared().popScene();
    stage.frames(3);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"B.exit", "B.cleanup", "A.enter", "B.freed"}));
    EXPECT_EQ(probe->framesA.size(), runsWhileCovered + 2);  // A enters at the pop frame's swap
}

TEST(Director, PopToRootFreesEverySceneAboveTheFirst) {
    Journal journal;
    Stage stage;
    stage.run(JournalScene::create(journal, "A"));
    Director::shared().pushScene(JournalScene::create(journal, "B"));
    stage.frame();
    Director::shared().pushScene(JournalScene::create(journal, "C"));
    stage.frame();
    journal.lines.clear();
    Director::shared().popToRootScene();  // B, covered, goes at once; C at the swap
    stage.frame();
    // B was exited when C covered it, so it gets its cleanup without a second exit. C is still
    // running and needs both.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"B.cleanup", "B.freed", "C.exit", "C.cleanup", "A.enter", "C.freed"}));
    EXPECT_EQ(Director::shared().sceneStackSize(), 1u);
}

TEST(Director, PoppingTheLastSceneEndsTheDirector) {
    Journal journal;
    Stage stage;
    stage.run(JournalScene::create(journal, "A"));
    journal.lines.clear();
    Director::shared().popScene();
    stage.frame();
    EXPECT_TRUE(Director::shared().hasEnded());
    EXPECT_EQ(Director::shared().runningScene(), nullptr);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"A.exit", "A.cleanup", "A.freed"}));
    const auto frames = Director::shared().frameCount();
    stage.frames(3);
    EXPECT_EQ(Director::shared().frameCount(), frames);
}

TEST(Director, AReplacedSceneIsFreedWithAllItsNodesTimersAndActions) {
    // Taken before the stage exists, so the last check also covers what the stage itself created.
    const auto before = Ref::liveObjectCount();
    {
        Stage stage;
        const auto baseline = Ref::liveObjectCount();
        Scene* a = Scene::create();
        for (int i = 0; i < 50; ++i) {
            Node* holder = Node::create();
            a->addChild(holder);
            for (int j = 0; j < 4; ++j) {
                auto* probe = TimerProbe::create();
                holder->addChild(probe, j);
                probe->schedule(tickA(), 0.1f);
                probe->runAction(RepeatForever::create(MoveBy::create(0.5f, {1, 0})));
            }
        }
        stage.run(a);
        stage.advance(0.5f);
        // One scene, 50 holders and 50 * 4 = 200 probes make 251 nodes before a single action is
        // counted, so the count must pass 250 above the baseline.
        EXPECT_GT(Ref::liveObjectCount(), baseline + 250);
        Director::shared().replaceScene(Scene::create());
        stage.frame();
        EXPECT_EQ(Ref::liveObjectCount(), baseline + 1);  // the new scene only
        EXPECT_EQ(Director::shared().scheduler()->timerCount(), 0u);
    }
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST(Director, EmitsTheSceneEventWithTheClassOfTheFirstLayer) {
    Stage stage;
    Scene* titled = Scene::create();
    // The plain node is the first child but not a layer, so the event must pass over it and name
    // TitleLayer.
    titled->addChild(Node::create());
    titled->addChild(directortest::TitleLayer::create());
    stage.run(titled);
    Director::shared().pushScene(Scene::create());
    stage.frame();
    Director::shared().popScene();
    stage.frame();
    EXPECT_EQ(sceneEventClasses(),
              (std::vector<std::string>{"directortest::TitleLayer", "platform::Scene", "directortest::TitleLayer"}));
    const auto events = EventLog::shared().eventsOfType("scene");
    EXPECT_EQ(events[0]["frame"], 1);
}

TEST(Director, ATransitionRunsBothScenesAndOnlyTheFinalSceneIsAnnounced) {
    Journal journal;
    Stage stage;
    JournalScene* a = JournalScene::create(journal, "A");
    stage.run(a);
    JournalScene* b = JournalScene::create(journal, "B");
    journal.lines.clear();
    Director::shared().replaceScene(directortest::FakeTransition::create(b, a));
    stage.frame();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"B.enter"}));  // A still shows
    EXPECT_FALSE(Director::shared().touchDispatcher()->isEnabled());
    // b is already running inside the transition, so this swap must not enter it again: the list
    // below still holds one B.enter.
    Director::shared().replaceScene(b);
    stage.frame();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"B.enter", "A.exit", "A.cleanup", "A.freed"}));
    EXPECT_TRUE(Director::shared().touchDispatcher()->isEnabled());
    EXPECT_EQ(sceneEventClasses().size(), 2u);  // A at the start, B at the end; never the transition
    EXPECT_TRUE(b->isRunning());
}

TEST(Director, LifecycleEventsReachTheHandlerEvenWhilePaused) {
    Stage stage;
    std::vector<LifecycleEvent> seen;
    Director::shared().setLifecycleHandler([&](LifecycleEvent event) {
        seen.push_back(event);
        // Pausing from inside the handler is the hard case: if a paused director held lifecycle
        // events back, Foreground would not arrive and nothing would resume it.
        if (event == LifecycleEvent::Background) Director::shared().pause();
        if (event == LifecycleEvent::Foreground) Director::shared().resume();
    });
    Director::shared().queueLifecycle(LifecycleEvent::Background);
    stage.frame();
    EXPECT_TRUE(Director::shared().isPaused());
    Director::shared().queueLifecycle(LifecycleEvent::Foreground);
    stage.frame();
    EXPECT_FALSE(Director::shared().isPaused());
    EXPECT_EQ(seen, (std::vector<LifecycleEvent>{LifecycleEvent::Background, LifecycleEvent::Foreground}));
}

TEST(Director, KeepsTheClockOfTheEventLog) {
    Stage stage;
    // The stage steps 1/60 second a frame, so 30 frames make 30 / 60 = 0.5 seconds on both clocks.
    stage.frames(30);
    EXPECT_EQ(Director::shared().frameCount(), 30u);
    EXPECT_NEAR(Director::shared().totalTime(), 0.5, 1e-6);
    EXPECT_EQ(EventLog::shared().frame(), 30u);
    EXPECT_NEAR(EventLog::shared().seconds(), 0.5, 1e-6);
}

} // namespace

namespace {

// A scene as a game builds it: its nodes start forever-actions and timers before it runs.
coretest::JournalScene* animatedScene(Journal& journal, const std::string& name) {
    // Each of the four probes has a timer and an endless action before the scene is handed to the
    // director. Such an action does not finish by itself, so even a scene that never runs needs
    // cleanup to get its nodes out of the action manager.
    auto* scene = coretest::JournalScene::create(journal, name);
    for (int i = 0; i < 4; ++i) {
        auto* probe = TimerProbe::create();
        scene->addChild(probe);
        probe->schedule(tickA(), 0.1f);
        probe->runAction(RepeatForever::create(MoveBy::create(0.5f, {1, 0})));
    }
    return scene;
}

struct LetGoCase {
    // Becomes part of the test's name, so it must be unique in the suite and hold just letters,
    // digits and underscores.
    const char* name;
    // Asks for scene changes (the running scene is "A"); the frame after it swaps.
    std::function<void(Journal&, Stage&)> changes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages;
// without it the parameter would be shown as raw bytes.
void PrintTo(const LetGoCase& c, std::ostream* out) { *out << c.name; }

class ScenesLetGo : public ::testing::TestWithParam<LetGoCase> {};

// Every scene the director lets go of is cleaned up exactly once, so the action manager keeps none
// of its nodes; the count of live objects shows it before any reset could hide a leak.
TEST_P(ScenesLetGo, AreCleanedUpExactlyOnceAndFreed) {
    Journal journal;
    Stage stage;
    stage.run(Scene::create());
    // The test ends with one plain scene running as well, so any difference from this count is an
    // object not let go.
    const auto baseline = Ref::liveObjectCount();  // one running scene
    Director::shared().replaceScene(animatedScene(journal, "A"));
    stage.frame();
    GetParam().changes(journal, stage);
    stage.frames(3);
    // What the director still holds goes by its ordinary ways: pops, then a replacement.
    while (Director::shared().sceneStackSize() > 1) {
        // A case may leave covered scenes on the stack. Popping stops at one scene, because
        // popping the last would end the director.
        Director::shared().popScene();
        stage.frames(3);
    }
    Director::shared().replaceScene(Scene::create());
    stage.frames(3);
    EXPECT_EQ(Director::shared().actionManager()->targetCount(), 0u);
    EXPECT_EQ(Ref::liveObjectCount(), baseline);
    std::map<std::string, int> cleanups, frees;
    for (const std::string& line : journal.lines) {
        const auto dot = line.find('.');
        const std::string scene = line.substr(0, dot), what = line.substr(dot + 1);
        if (what == "cleanup") ++cleanups[scene];
        if (what == "freed") ++frees[scene];
        // Adds a zero for a scene that has written a line but no cleanup yet, and leaves an
        // existing count alone. Without it a scene that was never cleaned up would be absent from
        // the map and the loop below would pass over it.
        cleanups.try_emplace(scene, 0);
    }
    for (const auto& [scene, count] : cleanups) {
        EXPECT_EQ(count, 1) << scene << " cleaned up " << count << " times";
        EXPECT_EQ(frees[scene], 1) << scene << " not freed";
    }
}

Director& director() { return Director::shared(); }

INSTANTIATE_TEST_SUITE_P(
    Changes, ScenesLetGo,
    ::testing::Values(
        LetGoCase{"SecondReplacementInOneFrame",
                  [](Journal& j, Stage&) {
                      director().replaceScene(animatedScene(j, "B"));
                      director().replaceScene(animatedScene(j, "C"));
                  }},
        LetGoCase{"ReplacementOverAPendingPush",
                  [](Journal& j, Stage&) {
                      director().pushScene(animatedScene(j, "B"));
                      director().replaceScene(animatedScene(j, "C"));
                  }},
        LetGoCase{"PushTakenBackInTheSameFrame",
                  [](Journal& j, Stage&) {
                      director().pushScene(animatedScene(j, "B"));
                      director().popScene();
                  }},
        LetGoCase{"CoveredScenePoppedToThenReplaced",
                  [](Journal& j, Stage& s) {
                      director().pushScene(animatedScene(j, "B"));
                      s.frame();
                      // The pop makes A next, but C replaces it before the swap. A was exited when
                      // B covered it, so it needs its cleanup without coming back, and B, still
                      // running, needs its own.
                      director().popScene();
                      director().replaceScene(animatedScene(j, "C"));
                  }},
        LetGoCase{"TwoPushesThenPopToRoot",
                  [](Journal& j, Stage& s) {
                      director().pushScene(animatedScene(j, "B"));
                      s.frame();
                      // B is running while C and D are asked for in one frame. Popping to the root
                      // must let go of all three, two of them never entered.
                      director().pushScene(animatedScene(j, "C"));
                      director().pushScene(animatedScene(j, "D"));
                      director().popToRootScene();
                  }},
        LetGoCase{"TransitionReplacedBeforeItRan",
                  [](Journal& j, Stage&) {
                      // B is held by a fade that never starts, so the fade's own enter and exit
                      // cannot be what cleans B up.
                      director().replaceScene(TransitionFade::create(0.5f, animatedScene(j, "B")));
                      director().replaceScene(animatedScene(j, "C"));
                  }},
        LetGoCase{"TransitionInterruptedWhileRunning",
                  [](Journal& j, Stage& s) {
                      director().replaceScene(TransitionFade::create(0.5f, animatedScene(j, "B")));
                      // Five frames are 5 / 60 = 0.083 seconds of a 0.5 second fade, so C is asked
                      // for while the fade is still playing.
                      s.frames(5);
                      director().replaceScene(animatedScene(j, "C"));
                  }},
        LetGoCase{"TransitionToItsEnd",
                  [](Journal& j, Stage& s) {
                      // The fade finishes by itself 0.2 seconds in; A must not be cleaned up by
                      // both the fade and the swap that follows it.
                      director().replaceScene(TransitionFade::create(0.2f, animatedScene(j, "B")));
                      s.advance(0.5f);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Popping back to a covered scene and then the last one ends the director; the covered scene,
// exited long ago, still has its cleanup.
TEST(ScenesLetGoAtTheEnd, ACoveredScenePoppedToInTheFrameTheDirectorEndsIsCleanedUp) {
    Journal journal;
    Stage stage;
    const auto baseline = Ref::liveObjectCount();
    stage.run(animatedScene(journal, "A"));
    director().pushScene(animatedScene(journal, "B"));
    stage.frame();
    director().popScene();
    // Takes A off as well, before any swap has brought it back. A therefore has no enter or exit
    // left to come, and the frame in which the director ends has to give it its cleanup.
    director().popScene();
    stage.frame();
    ASSERT_TRUE(director().hasEnded());
    EXPECT_EQ(director().actionManager()->targetCount(), 0u);
    EXPECT_EQ(Ref::liveObjectCount(), baseline);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "A.cleanup"), 1);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "B.cleanup"), 1);
}

} // namespace
