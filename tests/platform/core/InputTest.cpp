/*
 * Checks the way of a touch or Back key from the stage through the director to the handlers that
 * should hear it. The dispatcher tests hand made-up touches straight to a dispatcher of their own;
 * the later ones go through a running stage and real layers. Recording delegates write the hooks
 * they receive into a journal, so one comparison checks the receivers, their order and the silence
 * of the others. A rule behind many of the tests is that a touch belongs to the handlers present
 * when it began. Screen fit cases check the conversion between view pixels and points.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CoreProbes.h"
#include "platform/base/RefPtr.h"
#include "platform/director/ScreenFit.h"
#include "platform/director/Transitions.h"
#include "platform/input/BackKeyDispatcher.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/testing/Stage.h"

using namespace platform;
using platform::testing::Stage;
using coretest::Journal;

namespace {

// Writes every hook it receives as "<name>.<hook>"; claims at touch-down when `claims` says so.
class RecordingDelegate : public TouchDelegate {
public:
    RecordingDelegate(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    std::function<bool(Touch*)> claims = [](Touch*) { return false; };
    std::function<void()> onBegan;

    // The hook runs after the note and before the claim is answered, so a test can change the
    // dispatcher in the middle of a delivery, even by removing this very handler.
    bool touchBegan(Touch* touch) override {
        note("began");
        if (onBegan) onBegan();
        return claims(touch);
    }
    void touchMoved(Touch*) override { note("moved"); }
    void touchEnded(Touch*) override { note("ended"); }
    void touchCancelled(Touch*) override { note("cancelled"); }
    void touchesBegan(const std::vector<Touch*>& touches) override { noteSet("touchesBegan", touches); }
    void touchesMoved(const std::vector<Touch*>& touches) override { noteSet("touchesMoved", touches); }
    void touchesEnded(const std::vector<Touch*>& touches) override { noteSet("touchesEnded", touches); }

private:
    void note(const char* hook) { journal_.add(name_ + "." + hook); }
    // Joins the ids without a separator, so touches 1 and 2 in one set read (12). A set is written
    // as one line, which lets a test tell one call with two touches from two calls with one.
    void noteSet(const char* hook, const std::vector<Touch*>& touches) {
        std::string ids;
        for (Touch* t : touches) ids += std::to_string(t->id());
        journal_.add(name_ + "." + hook + "(" + ids + ")");
    }

    Journal& journal_;
    std::string name_;
};

const auto claimAll = [](Touch*) { return true; };

// Gives each test a fresh dispatcher apart from the director's. The tests call it directly and run
// no stage frame, so what is delivered depends just on the calls they make.
struct DispatchFixture : ::testing::Test {
    Journal journal;
    Stage stage;
    TouchDispatcher dispatcher;
    Touch* first = Touch::create(1, {10, 10}, {20, 620});
    Touch* second = Touch::create(2, {30, 30}, {60, 580});

    void began(std::vector<Touch*> touches) { dispatcher.touchesBegan(touches); }
    void moved(std::vector<Touch*> touches) { dispatcher.touchesMoved(touches); }
    void ended(std::vector<Touch*> touches) { dispatcher.touchesEnded(touches); }
};

TEST_F(DispatchFixture, TargetedHandlersGoFirstByPriorityThenOrderOfRegistrationThenStandardOnes) {
    RecordingDelegate standard(journal, "S"), standardEarly(journal, "S0");
    RecordingDelegate t5(journal, "T5"), tMinus5(journal, "T-5"), t5Later(journal, "T5b");
    // Registered out of order, so neither rule can pass by chance: -5 goes before 5, the two at 5
    // keep their order, and the standard handler at -1 still comes after the targeted ones. Nobody
    // claims, so the swallowing flags hide nothing.
    dispatcher.addStandardDelegate(&standard, 0);
    dispatcher.addTargetedDelegate(&t5, 5, true);
    dispatcher.addTargetedDelegate(&tMinus5, -5, true);
    dispatcher.addTargetedDelegate(&t5Later, 5, true);
    dispatcher.addStandardDelegate(&standardEarly, -1);
    began({first});
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"T-5.began", "T5.began", "T5b.began", "S0.touchesBegan(1)", "S.touchesBegan(1)"}));
}

TEST_F(DispatchFixture, AClaimBringsMovesAndTheEndAndASwallowingClaimHidesTheTouchFromLaterHandlers) {
    RecordingDelegate sharer(journal, "share"), swallower(journal, "swallow"), later(journal, "later"),
        standard(journal, "S");
    sharer.claims = claimAll;
    swallower.claims = claimAll;
    later.claims = claimAll;
    dispatcher.addTargetedDelegate(&sharer, -10, false);
    dispatcher.addTargetedDelegate(&swallower, 0, true);
    dispatcher.addTargetedDelegate(&later, 10, false);
    dispatcher.addStandardDelegate(&standard, 0);
    // The sharer at -10 claims without swallowing, so the swallower at 0 is still asked. The
    // swallower's claim then ends the round, which is why neither the handler at 10 nor the
    // standard one has a line below.
    began({first});
    moved({first});
    ended({first});
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"share.began", "swallow.began", "share.moved", "swallow.moved",
                                                       "share.ended", "swallow.ended"}));
}

// A touch stays with the handlers that had it from its start, or with nobody, until it is lifted:
// whoever comes or stays never hears of the rest of a touch it did not see begin.
struct ClaimLoss {
    const char* name;
    bool claimerSwallows;
};

class ATouchWhoseClaimerGoes : public DispatchFixture, public ::testing::WithParamInterface<ClaimLoss> {};

TEST_P(ATouchWhoseClaimerGoes, GoesToNobodyElseUntilLifted) {
    RecordingDelegate claimer(journal, "claimer"), standard(journal, "S"), latecomer(journal, "late"),
        lateTargeted(journal, "lateT");
    claimer.claims = claimAll;
    lateTargeted.claims = claimAll;
    dispatcher.addTargetedDelegate(&claimer, 0, GetParam().claimerSwallows);
    // In the sharing case a standard handler registered here would see the touch begin and would
    // rightly get its moves, so it is added just where the claim hides the touch from it.
    if (GetParam().claimerSwallows) dispatcher.addStandardDelegate(&standard, 0);
    began({first});
    dispatcher.removeDelegate(&claimer);
    dispatcher.addStandardDelegate(&latecomer, 0);
    dispatcher.addTargetedDelegate(&lateTargeted, 0, true);
    journal.lines.clear();
    moved({first});
    ended({first});
    // The message after << is evaluated on failure alone, when there is a first line to show;
    // front() on an empty list would be undefined.
    EXPECT_TRUE(journal.lines.empty()) << journal.lines.front();
    began({second});
    moved({second});
    // The second touch shows that the late handlers do work. The targeted one claims and swallows
    // it, which is why the standard latecomer stays silent.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"lateT.began", "lateT.moved"}));
}

INSTANTIATE_TEST_SUITE_P(Claims, ATouchWhoseClaimerGoes,
                         ::testing::Values(ClaimLoss{"Swallowing", true}, ClaimLoss{"Sharing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatchFixture, AStandardHandlerGetsOnlyTheMovesOfTouchesItSawBegin) {
    RecordingDelegate early(journal, "early"), late(journal, "late");
    dispatcher.addStandardDelegate(&early, 0);
    began({first});
    dispatcher.addStandardDelegate(&late, 1);
    began({second});
    // One call carries both touches, and each handler gets it cut down to those it saw begin: 1
    // and 2 for early, 2 for late.
    moved({first, second});
    ended({first, second});
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"early.touchesBegan(1)", "early.touchesBegan(2)", "late.touchesBegan(2)",
                                        "early.touchesMoved(12)", "late.touchesMoved(2)", "early.touchesEnded(12)",
                                        "late.touchesEnded(2)"}));
}

TEST_F(DispatchFixture, AHandlerThatDidNotClaimGetsNoMovesAndStandardHandlersGetTheUnswallowedTouches) {
    RecordingDelegate picky(journal, "picky"), standard(journal, "S");
    // Claims touch 1 and refuses touch 2. It is asked about both, hence two began lines, but touch
    // 1 is then its own and touch 2 is left for the standard handler.
    picky.claims = [](Touch* t) { return t->id() == 1; };
    dispatcher.addTargetedDelegate(&picky, 0, true);
    dispatcher.addStandardDelegate(&standard, 0);
    began({first, second});
    moved({first, second});
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"picky.began", "picky.began", "S.touchesBegan(2)", "picky.moved",
                                                       "S.touchesMoved(2)"}));
}

TEST_F(DispatchFixture, ChangesDuringDeliveryApplyAfterIt) {
    RecordingDelegate remover(journal, "remover"), removed(journal, "removed"), added(journal, "added");
    remover.onBegan = [&] {
        dispatcher.removeDelegate(&removed);
        dispatcher.addTargetedDelegate(&added, -100, false);
    };
    dispatcher.addTargetedDelegate(&remover, 0, false);
    dispatcher.addTargetedDelegate(&removed, 1, false);
    began({first});
    // The removed handler is next in line and is already passed over, while the added one, though
    // first by priority, has to wait for the next touch.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"remover.began"}));
    journal.lines.clear();
    remover.onBegan = nullptr;
    began({second});
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"added.began", "remover.began"}));
    EXPECT_FALSE(dispatcher.isRegistered(&removed));
}

TEST_F(DispatchFixture, AHandlerRemovingItselfWhileClaimingGetsNothingMore) {
    RecordingDelegate quitter(journal, "quitter");
    quitter.claims = claimAll;
    // The handler is gone from the dispatcher before it returns true, so its claim must not bring
    // it the move or the end.
    quitter.onBegan = [&] { dispatcher.removeDelegate(&quitter); };
    dispatcher.addTargetedDelegate(&quitter, 0, true);
    began({first});
    moved({first});
    ended({first});
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"quitter.began"}));
}

TEST_F(DispatchFixture, ADisabledDispatcherDropsTouches) {
    RecordingDelegate standard(journal, "S");
    dispatcher.addStandardDelegate(&standard, 0);
    dispatcher.setEnabled(false);
    began({first});
    EXPECT_TRUE(journal.lines.empty());
}

// A layer that counts its touches and Back keys and may do something at touch-down.
class CountingLayer : public Layer {
public:
    static CountingLayer* create() {
        auto* layer = new CountingLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    // Counts and stores the place before calling the hook, because the hook may remove layers or
    // replace the scene. Of several touches in one set just the first one's place is kept.
    void touchesBegan(const std::vector<Touch*>& touches) override {
        ++touchesBegun;
        locations.push_back(touches.front()->location());
        if (onTouch) onTouch();
    }
    void keyBackClicked() override { ++backKeys; }

    int touchesBegun = 0;
    int backKeys = 0;
    std::vector<Vec2> locations;
    std::function<void()> onTouch;
};

TEST(TouchDelivery, ALayerFreedByAnotherLayersHandlerIsNotCalled) {
    Stage stage;
    Scene* scene = Scene::create();
    auto* killer = CountingLayer::create();
    auto* victim = CountingLayer::create();
    scene->addChild(killer);
    scene->addChild(victim);
    killer->setTouchEnabled(true);
    victim->setTouchEnabled(true);
    stage.run(scene);
    // Removal lets go of the victim for good, so the test must not read it afterwards; the live
    // count below stands in for its counter.
    killer->onTouch = [&] { victim->removeFromParent(); };
    const auto live = Ref::liveObjectCount();
    stage.tap(512, 384);
    EXPECT_EQ(killer->touchesBegun, 1);
    EXPECT_LT(Ref::liveObjectCount(), live);  // the victim is gone, and was never called
}

// A layer taking touches one by one, claiming every one.
class ClaimingLayer : public Layer {
public:
    static ClaimingLayer* create(int priority, std::string name, Journal& journal) {
        auto* layer = new ClaimingLayer();
        layer->init();
        layer->autorelease();
        // The layer is not yet enabled for touches here, so its mode and priority are in place
        // before it can be registered.
        layer->setTouchMode(TouchMode::OneByOne);
        layer->setTouchPriority(priority);
        layer->name_ = std::move(name);
        layer->journal_ = &journal;
        return layer;
    }
    bool touchBegan(Touch*) override {
        journal_->add(name_ + ".began");
        return true;
    }
    // A layer in one-by-one mode should not get sets; if it did, this line would turn up in the
    // journal and fail the comparison.
    void touchesBegan(const std::vector<Touch*>&) override { journal_->add(name_ + ".touchesBegan"); }

private:
    std::string name_;
    Journal* journal_ = nullptr;
};

class OneByOneLayer : public ::testing::TestWithParam<bool> {};

TEST_P(OneByOneLayer, SwallowsWhatItClaimsOnlyWhenItsFlagSaysSo) {
    const bool swallows = GetParam();
    Journal journal;
    Stage stage;
    Scene* scene = Scene::create();
    // Front goes first by its lower priority alone: back is both added and enabled before it.
    auto* front = ClaimingLayer::create(-1, "front", journal);
    auto* back = ClaimingLayer::create(0, "back", journal);
    EXPECT_TRUE(front->isSwallowsTouches()) << "swallowing is the default";
    scene->addChild(back);
    scene->addChild(front);
    front->setSwallowsTouches(swallows);
    back->setTouchEnabled(true);
    front->setTouchEnabled(true);
    stage.run(scene);
    stage.tap(512, 384);
    front->setSwallowsTouches(!swallows);  // changed while registered: the next touch follows it
    stage.tap(512, 384);
    const std::vector<std::string> swallowed{"front.began"}, shared{"front.began", "back.began"};
    std::vector<std::string> expected = swallows ? swallowed : shared;
    // Each run covers both settings, starting with the parameter's. With true the list is front,
    // then front and back; with false it is front and back, then front.
    for (const std::string& line : swallows ? shared : swallowed) expected.push_back(line);
    EXPECT_EQ(journal.lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Flag, OneByOneLayer, ::testing::Bool());

TEST(BackKey, ReachesOnlyTheRunningScenesLayersThatEnabledIt) {
    Stage stage;
    Scene* below = Scene::create();
    auto* listening = CountingLayer::create();
    auto* deaf = CountingLayer::create();
    listening->setKeypadEnabled(true);
    below->addChild(listening);
    below->addChild(deaf);
    stage.run(below);
    Scene* above = Scene::create();
    auto* top = CountingLayer::create();
    top->setKeypadEnabled(true);
    above->addChild(top);
    // The scene now covered has a layer listening for the key too; it must stay silent until the
    // pop brings its scene back.
    Director::shared().pushScene(above);
    stage.frame();
    stage.pressBack();
    EXPECT_EQ(top->backKeys, 1);
    EXPECT_EQ(listening->backKeys, 0);
    Director::shared().popScene();
    stage.frame();
    stage.pressBack();
    EXPECT_EQ(listening->backKeys, 1);
    EXPECT_EQ(deaf->backKeys, 0);
}

// Both scenes run while a transition plays; a Back key reaching both would act twice (the old scene
// asking for one scene, the new one for another). It is for the scene that is arriving.
TEST(BackKey, DuringATransitionReachesOnlyTheArrivingScene) {
    Stage stage;
    Scene* from = Scene::create();
    auto* leaving = CountingLayer::create();
    RefPtr<CountingLayer> keepLeaving(leaving);  // its scene is freed when the transition ends
    leaving->setKeypadEnabled(true);
    from->addChild(leaving);
    stage.run(from);
    Scene* to = Scene::create();
    auto* arriving = CountingLayer::create();
    arriving->setKeypadEnabled(true);
    to->addChild(arriving);
    Director::shared().replaceScene(TransitionFade::create(0.5f, to));
    stage.frame();
    ASSERT_TRUE(stage.runningScene()->isTransition());
    stage.pressBack();
    EXPECT_EQ(leaving->backKeys, 0);
    EXPECT_EQ(arriving->backKeys, 1);
    stage.advance(0.6f);
    ASSERT_EQ(stage.runningScene(), to);
    stage.pressBack();
    EXPECT_EQ(arriving->backKeys, 2);
    EXPECT_EQ(leaving->backKeys, 0);
}

struct FitCase {
    const char* name;
    Size frame;
    float scale;
    Vec2 origin;       // of the design area, pixels from the frame's bottom-left corner
    Size visible;      // points
    Vec2 topLeftView;  // view pixel (0, 0) in points
};

class NoBorderFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(NoBorderFit, ScalesByTheLargerRatioCentresAndCutsTheOverflow) {
    const FitCase& c = GetParam();
    ScreenFit fit;
    // The expected numbers follow from the larger of width / 480 and height / 320. For 1024 x 768
    // these are 2.13 and 2.4, so the scale is 2.4. The design area is then 480 * 2.4 = 1152 pixels
    // wide, 128 too many, and half of that is cut on each side, giving an origin of -64.
    fit.setFrameSize(c.frame);
    fit.setDesignResolutionSize(480, 320, ResolutionPolicy::NoBorder);
    EXPECT_FLOAT_EQ(fit.scaleX(), c.scale);
    EXPECT_FLOAT_EQ(fit.scaleY(), c.scale);
    EXPECT_NEAR(fit.viewportOrigin().x, c.origin.x, 1e-3);
    EXPECT_NEAR(fit.viewportOrigin().y, c.origin.y, 1e-3);
    EXPECT_NEAR(fit.visibleSize().width, c.visible.width, 1e-3);
    EXPECT_NEAR(fit.visibleSize().height, c.visible.height, 1e-3);
    const Vec2 centre = fit.viewToPoint({c.frame.width / 2, c.frame.height / 2});
    EXPECT_NEAR(centre.x, 240, 1e-3);
    EXPECT_NEAR(centre.y, 160, 1e-3);
    // View pixels count down from the top and points count up from the bottom, so view row 0 gives
    // the highest visible y.
    const Vec2 corner = fit.viewToPoint({0, 0});
    EXPECT_NEAR(corner.x, c.topLeftView.x, 1e-3);
    EXPECT_NEAR(corner.y, c.topLeftView.y, 1e-3);
    const Vec2 back = fit.pointToView({100, 50});
    const Vec2 again = fit.viewToPoint(back);
    EXPECT_NEAR(again.x, 100, 1e-3);
    EXPECT_NEAR(again.y, 50, 1e-3);
}

// For 1920 x 1080 the ratios are 4 and 3.375. At scale 4 the design area is 1280 pixels high, 200
// too many, so the origin is -100, 1080 / 4 = 270 points are visible and the top edge lies at
// (1080 + 100) / 4 = 295 points.
INSTANTIATE_TEST_SUITE_P(
    AspectRatios, NoBorderFit,
    ::testing::Values(FitCase{"ThreeByTwo", {960, 640}, 2.0f, {0, 0}, {480, 320}, {0, 320}},
                      FitCase{"FourByThree", {1024, 768}, 2.4f, {-64, 0}, {1024 / 2.4f, 320}, {64 / 2.4f, 320}},
                      FitCase{"SixteenByNine", {1920, 1080}, 4.0f, {0, -100}, {480, 270}, {0, 295}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenFit, WithoutADesignResolutionOnePixelIsOnePoint) {
    ScreenFit fit;
    fit.setFrameSize({800, 600});
    EXPECT_EQ(fit.designSize(), Size(800, 600));
    EXPECT_EQ(fit.viewToPoint({0, 0}), Vec2(0, 600));
    fit.setFrameSize({0, 0});  // refused: keeps the frame
    EXPECT_EQ(fit.frameSize(), Size(800, 600));
}

class StageTap : public ::testing::TestWithParam<Size> {};

TEST_P(StageTap, ReferenceUnitsLandOnTheirPointsWhateverTheFrame) {
    Stage::Options options;
    options.frameSize = GetParam();
    Stage stage(options);
    Scene* scene = Scene::create();
    auto* layer = CountingLayer::create();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    stage.run(scene);
    EXPECT_EQ(Director::shared().winSize(), Size(480, 320));
    // The stage's units span 1024 x 768 over the 480 x 320 points: 512 / 1024 * 480 = 240 and 384
    // / 768 * 320 = 160. The second tap gives 256 / 1024 * 480 = 120 and 576 / 768 * 320 = 240.
    stage.tap(512, 384);
    stage.tap(256, 576);
    ASSERT_EQ(layer->locations.size(), 2u);
    EXPECT_NEAR(layer->locations[0].x, 240, 1e-3);
    EXPECT_NEAR(layer->locations[0].y, 160, 1e-3);
    EXPECT_NEAR(layer->locations[1].x, 120, 1e-3);
    EXPECT_NEAR(layer->locations[1].y, 240, 1e-3);
    EXPECT_EQ(Director::shared().activeTouchCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Frames, StageTap, ::testing::Values(Size(960, 640), Size(1024, 768), Size(1920, 1080)));

// Touches are off while a transition plays; a finger put down then stays off until it is lifted, so the
// arriving scene never hears of a touch it did not see begin.
TEST(TouchDelivery, AFingerPutDownDuringATransitionStaysOffUntilLifted) {
    Stage stage;
    Journal journal;
    RecordingDelegate recorder(journal, "R");
    stage.run(Scene::create());
    Director::shared().touchDispatcher()->addStandardDelegate(&recorder, 0);
    Director::shared().replaceScene(TransitionFade::create(0.5f, Scene::create()));
    stage.frame();
    ASSERT_TRUE(stage.runningScene()->isTransition());
    stage.touchDown(100, 100, 1);
    stage.advance(0.6f);
    ASSERT_FALSE(stage.runningScene()->isTransition());
    stage.touchMove(150, 100, 1);
    stage.touchUp(150, 100, 1);
    EXPECT_TRUE(journal.lines.empty()) << journal.lines.front();
    // The same id goes down again after its lift and is heard, so the finger was held off just for
    // that one press.
    stage.tap(200, 200, 1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"R.touchesBegan(1)", "R.touchesEnded(1)"}));
    // The dispatcher belongs to the director, and the recorder is a local destroyed before the
    // stage, so it has to be taken out first.
    Director::shared().touchDispatcher()->removeDelegate(&recorder);
}

// A scene replaced at touch-down (a replay button): the finger's slide and lift belong to the scene
// it went down on, and the new scene hears nothing of them.
TEST(TouchDelivery, TheSceneArrivingAtTouchDownGetsNothingOfThatTouch) {
    Stage stage;
    Journal journal;
    RecordingDelegate arriving(journal, "new");
    Scene* first = Scene::create();
    auto* replay = CountingLayer::create();
    RefPtr<CountingLayer> keepReplay(replay);  // its scene is freed at the replacement
    replay->setTouchEnabled(true);
    first->addChild(replay);
    stage.run(first);
    replay->onTouch = [&] {
        Director::shared().replaceScene(Scene::create());
        // Registered while the touch-down is still being delivered, in the place of a handler that
        // a new scene would bring along.
        Director::shared().touchDispatcher()->addStandardDelegate(&arriving, 0);
    };
    stage.touchDown(100, 100, 1);
    for (int i = 1; i <= 9; ++i) stage.touchMove(100 + 10.0f * static_cast<float>(i), 100, 1);
    stage.touchUp(190, 100, 1);
    EXPECT_EQ(replay->touchesBegun, 1);
    EXPECT_TRUE(journal.lines.empty()) << journal.lines.size() << " calls, first " << journal.lines.front();
    Director::shared().touchDispatcher()->removeDelegate(&arriving);
}

TEST(TouchDelivery, FingersAreTrackedByIdFromDownToUp) {
    Stage stage;
    Journal journal;
    RecordingDelegate recorder(journal, "R");
    Scene* scene = Scene::create();
    stage.run(scene);
    Director::shared().touchDispatcher()->addStandardDelegate(&recorder, 0);
    stage.touchDown(100, 100, 1);
    stage.touchDown(200, 200, 2);
    // Finger 2 is down as well but has not moved, so the set holds finger 1 alone.
    stage.touchMove(300, 300, 1);
    stage.touchMove(10, 10, 7);  // never went down: ignored
    stage.touchUp(300, 300, 1);
    stage.touchUp(200, 200, 2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"R.touchesBegan(1)", "R.touchesBegan(2)", "R.touchesMoved(1)",
                                                       "R.touchesEnded(1)", "R.touchesEnded(2)"}));
    Director::shared().touchDispatcher()->removeDelegate(&recorder);
}

} // namespace
