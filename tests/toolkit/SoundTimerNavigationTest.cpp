// Sound forwarding, timers and scene changes with the hand-over rule.

#include "ToolkitTestSupport.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/RotateBy.h"
#include "platform/base/TypeName.h"
#include "platform/director/TransitionScene.h"
#include "platform/storage/SettingsStore.h"
#include "toolkit/TiqNavigation.h"
#include "toolkit/TiqSound.h"
#include "toolkit/TiqTimer.h"

using namespace toolkit_test;

namespace {

using Sound = ToolkitStage;

TEST_F(Sound, PlayEffectAtVolumeZeroStillPlaysAndReturnsAnId) {
    // A volume of zero must not turn into a skipped call: both effects still reach the engine and
    // get an id, which callers need for stopping them later.
    TiqSound::applyEffectsVolume(0.0f);
    EXPECT_FLOAT_EQ(TiqSound::fetchEffectsVolume(), 0.0f);
    const std::uint32_t first = TiqSound::playEffect("Main_play button.mp3");
    const std::uint32_t second = TiqSound::playEffect("Main_play button.mp3", true);
    EXPECT_NE(first, 0u);
    // The same file played twice yields two ids, so each playback can be stopped by itself.
    EXPECT_NE(first, second);
    const auto effects = stage_.eventsOfType("effect");
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0]["id"], first);
    EXPECT_EQ(effects[1]["loop"], true);
    // Stops only the playback with this id. The one stop event must carry it.
    TiqSound::stopEffect(first);
    ASSERT_EQ(stage_.eventsOfType("effect-stop").size(), 1u);
    EXPECT_EQ(stage_.eventsOfType("effect-stop")[0]["id"], first);
}

TEST_F(Sound, MusicCallsReachTheAudioEngine) {
    TiqSound::applyMusicVolume(0.2f);
    TiqSound::playMusic("theme.mp3", true);
    TiqSound::pauseMusic();
    TiqSound::resumeMusic();
    TiqSound::stopMusic();
    EXPECT_FLOAT_EQ(TiqSound::fetchMusicVolume(), 0.2f);
    // The two queries differ after a stop: checkPlayMusic still answers true, while
    // checkMusicPlaying answers false. They cannot stand in for each other.
    EXPECT_TRUE(TiqSound::checkPlayMusic());
    EXPECT_FALSE(TiqSound::checkMusicPlaying());
    std::vector<std::string> ops;
    for (const auto& event : stage_.eventsOfType("music")) ops.push_back(event["op"]);
    // Order matters in this comparison, and the list must match completely. Setting the volume
    // leaves no entry among the music events, so five calls give four operations.
    EXPECT_EQ(ops, (std::vector<std::string>{"play", "pause", "resume", "stop"}));
}

using Timers = ToolkitStage;

TEST_F(Timers, EveryFrameIntervalAndRepeatForms) {
    Recorder* everyFrame = Recorder::create();
    Recorder* everyTenth = Recorder::create();
    Recorder* counted = Recorder::create();
    for (Recorder* r : {everyFrame, everyTenth, counted}) layer_->addChild(r);
    TiqTimer::TiqSchedule(everyFrame, &Recorder::tick);
    TiqTimer::TiqSchedule(everyTenth, &Recorder::tick, 0.1f);
    // The arguments are interval, repeats after the first run, and delay. The runs are therefore
    // due at about 0.5, 0.6 and 0.7 s, and 2 repeats mean three ticks.
    TiqTimer::TiqSchedule(counted, &Recorder::tick, 0.1f, 2, 0.5f);  // three runs, the first at 0.5 s
    stage_.advance(0.45f);
    EXPECT_EQ(counted->ticks, 0);
    stage_.advance(1.0f);
    // In total 0.45 + 1.0 = 1.45 s have passed, which is 87 frames at 60 per second. The timer
    // with an interval of 0.1 s may be off by one, because frames need not fall exactly on its
    // tenths.
    EXPECT_EQ(everyFrame->ticks, 87);
    EXPECT_NEAR(everyTenth->ticks, 14, 1);
    EXPECT_EQ(counted->ticks, 3);
    // Affects this target alone. The further half second would add about 30 ticks if the timer
    // were still running.
    TiqTimer::TiqUnscheduleAllSelectors(everyFrame);
    stage_.advance(0.5f);
    EXPECT_EQ(everyFrame->ticks, 87);
}

TEST_F(Timers, ARescheduledScheduleOnceStillFiresAtItsFirstTime) {
    TiqTimer::TiqScheduleOnce(layer_, &Recorder::tick, 1.0f);
    stage_.advance(0.5f);
    // Scheduling the same selector again while it is pending neither restarts the wait nor adds a
    // second timer. The checks fall at 0.95 s with no tick and at 1.05 s with one; a restarted
    // wait would have lasted until 1.5 s.
    TiqTimer::TiqScheduleOnce(layer_, &Recorder::tick, 1.0f);
    stage_.advance(0.45f);
    EXPECT_EQ(layer_->ticks, 0);
    stage_.advance(0.1f);
    EXPECT_EQ(layer_->ticks, 1);
    // Runs on to 2.05 s, past the moment at which a timer started by the second call would have
    // fired.
    stage_.advance(1.0f);
    EXPECT_EQ(layer_->ticks, 1);
}

TEST_F(Timers, PauseAndResumeHoldTimersAndActions) {
    TiqTimer::TiqSchedule(layer_, &Recorder::tick);
    layer_->runAction(platform::RepeatForever::create(platform::RotateBy::create(1.0f, 360)));
    // Pausing covers both the timers and the actions of the node, hence one counter and one
    // rotation are watched. Neither may advance until the resume.
    TiqTimer::TiqPauseSchedulerAndActions(layer_);
    stage_.advance(0.5f);
    EXPECT_EQ(layer_->ticks, 0);
    EXPECT_FLOAT_EQ(layer_->rotation(), 0);
    TiqTimer::TiqResumeSchedulerAndActions(layer_);
    stage_.advance(0.5f);
    EXPECT_GT(layer_->ticks, 0);
    EXPECT_GT(layer_->rotation(), 0);
}

TEST_F(Timers, ASelectorOfAnotherClassIsRefused) {
    LogCapture log;
    platform::Node* plain = platform::Node::create();
    layer_->addChild(plain);
    // The selector is a member of Recorder, but the target is a plain node. Calling it would run
    // Recorder code on an object that is not one, so the request has to be refused with a log line
    // instead of being scheduled.
    TiqTimer::TiqSchedule(plain, &Recorder::tick, 0.1f);
    // A null target has to be survived too; there is no object on which the timer could be set.
    TiqTimer::TiqScheduleOnce(nullptr, &Recorder::tick, 0.1f);
    stage_.advance(0.5f);
    EXPECT_FALSE(plain->isScheduled(platform::timerSelector(&Recorder::tick)));
    EXPECT_TRUE(log.contains("another class"));
}

// [SECTION] Navigation

class Navigation : public ToolkitStage {
protected:
    // The recorder child gives the scene some content. Each call returns a new scene, so comparing
    // pointers is enough to tell which one is running.
    static platform::Scene* freshScene() {
        platform::Scene* scene = platform::Scene::create();
        scene->addChild(Recorder::create());
        return scene;
    }
    // Writes the ratio that the hand-over rule uses as vertical scale. The tests store it before
    // they install the rule.
    void storeRatio(float ratio) { platform::SettingsStore::shared().setFloatForKey("Scale_Ratio", ratio); }
};

TEST_F(Navigation, PresentViewReplacesAtOnce) {
    platform::Scene* next = freshScene();
    TiqNavigation::presentView(next);
    stage_.frame();
    EXPECT_EQ(stage_.runningScene(), next);
}

TEST_F(Navigation, KindsOutsideTheTableLeaveTheRunningSceneAlone) {
    // Kinds index a table of 34 entries, so 33 is the last valid one and 34 the first beyond it.
    // The other two values cover a negative kind and one far out of range.
    for (int kind : {34, -1, 1000}) {
        TiqNavigation::presentView(freshScene(), kind, 1.0f);
        stage_.frame();
        EXPECT_EQ(stage_.runningScene(), scene_);
        // Nothing may be left waiting either, or the scene would still change on a later frame.
        EXPECT_EQ(stage_.director().nextScene(), nullptr);
    }
}

TEST_F(Navigation, ReplacementSqueezesTheNewSceneOntoTheBottomEdge) {
    storeRatio(0.9f);
    TiqNavigation::installSceneHandOverRule();
    // Gives the outgoing scene a scale and a running action, so that the checks below can show
    // both being cleared at the hand-over.
    scene_->setScaleY(0.5f);
    scene_->runAction(platform::RepeatForever::create(platform::RotateBy::create(1.0f, 90)));
    platform::Scene* next = freshScene();
    TiqNavigation::presentView(next);
    // These checks run before any frame, so the rule has to act within the presentView call and
    // not when the new scene starts running.
    EXPECT_FLOAT_EQ(scene_->scaleY(), 1.0f);
    EXPECT_EQ(scene_->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(next->scaleY(), 0.9f);
    EXPECT_FLOAT_EQ(next->scaleX(), 1.0f);
    EXPECT_EQ(next->anchorPoint(), platform::Vec2(0.5f, 0.0f));
    stage_.frame();
    ASSERT_EQ(stage_.runningScene(), next);
    // Pinned to the bottom: the bottom edge stays, the top comes down to 0.9 of the height.
    EXPECT_NEAR(next->convertToWorldSpace(platform::Vec2(240, 0)).y, 0.0f, 1e-4);
    // The stage is 320 high: 320 * 0.9 = 288. The anchor at the bottom centre keeps y 0 in place
    // while the top moves down.
    EXPECT_NEAR(next->convertToWorldSpace(platform::Vec2(240, 320)).y, 288.0f, 1e-3);
    // The left edge stays at 0 because the scale is vertical only.
    EXPECT_NEAR(next->convertToWorldSpace(platform::Vec2(0, 320)).x, 0.0f, 1e-4);
}

TEST_F(Navigation, TheRuleAppliesToEveryReplacementNotOnlyPresentView) {
    storeRatio(0.8f);
    TiqNavigation::installSceneHandOverRule();
    platform::Scene* next = freshScene();
    // Goes to the director directly, past the toolkit. The rule must hang on the director's own
    // replacement, so that scenes changed by other code are squeezed as well.
    stage_.director().replaceScene(next);
    EXPECT_FLOAT_EQ(next->scaleY(), 0.8f);
}

TEST_F(Navigation, PushScalesWithoutMovingTheAnchor) {
    storeRatio(0.9f);
    TiqNavigation::installSceneHandOverRule();
    platform::Scene* pushed = freshScene();
    // Read before the push, because a push, unlike a replacement, must leave the anchor as it was.
    const platform::Vec2 anchor = pushed->anchorPoint();
    TiqNavigation::pushView(pushed);
    EXPECT_FLOAT_EQ(pushed->scaleY(), 0.9f);
    EXPECT_EQ(pushed->anchorPoint(), anchor);
    stage_.frame();
    EXPECT_EQ(stage_.runningScene(), pushed);
    EXPECT_FLOAT_EQ(scene_->scaleY(), 1.0f);  // the covered scene is left as it was
    // The pushed scene covered the old one without replacing it, so popping brings the same scene
    // object back.
    TiqNavigation::popView();
    stage_.frame();
    EXPECT_EQ(stage_.runningScene(), scene_);
}

TEST_F(Navigation, AStoreThatNeverHeldTheRatioLeavesScenesUnsqueezed) {
    // An emptied store has no ratio at all. That must count as 1.0, since taking a missing value
    // as 0 would flatten the scene to nothing.
    platform::SettingsStore::shared().reset();
    TiqNavigation::installSceneHandOverRule();
    platform::Scene* next = freshScene();
    TiqNavigation::presentView(next);
    EXPECT_FLOAT_EQ(next->scaleY(), 1.0f);
}

// The transition each kind must build, as the kinds are described to scene authors.
const char* const kTransitionClasses[TiqNavigation::kTransitionKinds] = {"CrossFade",
                                                                         "Fade",
                                                                         "FadeTR",
                                                                         "FadeDown",
                                                                         "FadeBL",
                                                                         "FadeUp",
                                                                         "FlipAngular",
                                                                         "FlipX",
                                                                         "FlipY",
                                                                         "JumpZoom",
                                                                         "MoveInB",
                                                                         "MoveInL",
                                                                         "MoveInR",
                                                                         "MoveInT",
                                                                         "PageTurn",
                                                                         "Progress",
                                                                         "ProgressHorizontal",
                                                                         "ProgressInOut",
                                                                         "ProgressOutIn",
                                                                         "ProgressRadialCCW",
                                                                         "ProgressRadialCW",
                                                                         "ProgressVertical",
                                                                         "RotoZoom",
                                                                         "ShrinkGrow",
                                                                         "SlideInB",
                                                                         "SlideInL",
                                                                         "SlideInR",
                                                                         "SlideInT",
                                                                         "SplitCols",
                                                                         "SplitRows",
                                                                         "TurnOffTiles",
                                                                         "ZoomFlipAngular",
                                                                         "ZoomFlipX",
                                                                         "ZoomFlipY"};

// The position in the table above is the kind number, so reordering either side breaks this test.
// From the second round on, each transition starts from the scene the previous kind left running.
TEST_F(Navigation, EachKindRunsItsTransitionThenTheScene) {
    for (int kind = 0; kind < TiqNavigation::kTransitionKinds; ++kind) {
        platform::Scene* next = freshScene();
        TiqNavigation::presentView(next, kind, 0.5f);
        stage_.frame();
        platform::Scene* shown = stage_.runningScene();
        // Has to be an assertion that ends the test, because the next check dereferences the
        // pointer.
        ASSERT_TRUE(shown && shown->isTransition()) << kind;
        // Applied to the object, typeid yields its actual class, so a transition of a related
        // class would not pass.
        EXPECT_EQ(platform::demangledTypeName(typeid(*shown)),
                  std::string("platform::Transition") + kTransitionClasses[kind])
            << kind;
        // 0.6 s outlasts the 0.5 s transition, after which the real scene must be the running one.
        stage_.advance(0.6f);
        EXPECT_EQ(stage_.runningScene(), next) << kind;
    }
}

TEST_F(Navigation, TheTransitionIsHandedOverFirstAndThenTheRealScene) {
    storeRatio(0.9f);
    TiqNavigation::installSceneHandOverRule();
    platform::Scene* next = freshScene();
    TiqNavigation::presentView(next, 0, 0.5f);
    // With a transition, the director first receives the transition scene and not the one passed
    // in. It is still waiting here, as no frame has run.
    platform::Scene* transition = stage_.director().nextScene();
    ASSERT_TRUE(transition && transition->isTransition());
    EXPECT_FLOAT_EQ(transition->scaleY(), 0.9f);
    EXPECT_EQ(transition->anchorPoint(), platform::Vec2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(scene_->scaleY(), 1.0f);
    // When the transition ends, the real scene is handed over in its turn and gets the same scale
    // and anchor. Without this second hand-over the picture would jump back to full height at the
    // end of the transition.
    stage_.advance(0.7f);
    ASSERT_EQ(stage_.runningScene(), next);
    EXPECT_FLOAT_EQ(next->scaleY(), 0.9f);
    EXPECT_EQ(next->anchorPoint(), platform::Vec2(0.5f, 0.0f));
}

TEST_F(Navigation, PauseAndResumeTheDirector) {
    TiqTimer::TiqSchedule(layer_, &Recorder::tick);
    TiqNavigation::pause();
    // Time passes on the stage, but a paused director must not pass it on to the timers.
    stage_.advance(0.2f);
    EXPECT_EQ(layer_->ticks, 0);
    TiqNavigation::resume();
    stage_.advance(0.2f);
    EXPECT_GT(layer_->ticks, 0);
}

}  // namespace
