#include <gtest/gtest.h>

#include <tuple>

#include "CoreProbes.h"
#include "platform/base/EventLog.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/base/RefPtr.h"
#include "platform/director/TransitionFade.h"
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
    bool isTransition() const override { return true; }
    void onEnter() override {
        Scene::onEnter();
        in_->onEnter();
    }
    void onExit() override {
        Scene::onExit();
        out_->onExit();
        out_->cleanup();
        in_->onEnterTransitionDidFinish();
    }

private:
    RefPtr<Scene> in_, out_;
};

} // namespace directortest

namespace {

std::vector<std::string> sceneEventClasses() {
    std::vector<std::string> classes;
    for (const auto& event : EventLog::shared().eventsOfType("scene")) classes.push_back(event["class"]);
    return classes;
}

TEST(Director, AReplacementTakesEffectAfterTheFramesTimersOldExitingBeforeNewEnters) {
    Journal journal;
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

TEST(Director, OfTwoReplacementsInOneFrameTheLastWinsAndTheFirstIsFreedUnrun) {
    Journal journal;
    Stage stage;
    stage.run(JournalScene::create(journal, "A"));
    journal.lines.clear();
    Director::shared().replaceScene(JournalScene::create(journal, "B"));
    Director::shared().replaceScene(JournalScene::create(journal, "C"));
    stage.frame();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"A.exit", "A.cleanup", "C.enter", "A.freed", "B.freed"}));
    EXPECT_EQ(Director::shared().sceneStackSize(), 1u);
}

TEST(Director, TheHandOverHookSeesEveryReplacementAndPushWithTheNewSceneAlreadyNext) {
    Stage stage;
    std::vector<std::tuple<Scene*, Scene*, SceneChange>> calls;
    Director::shared().setSceneHandOverHook([&](Scene* incoming, Scene* outgoing, SceneChange kind) {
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
    stage.frames(30);
    EXPECT_EQ(Director::shared().frameCount(), 30u);
    EXPECT_NEAR(Director::shared().totalTime(), 0.5, 1e-6);
    EXPECT_EQ(EventLog::shared().frame(), 30u);
    EXPECT_NEAR(EventLog::shared().seconds(), 0.5, 1e-6);
}

} // namespace
