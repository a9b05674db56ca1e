// Action factories, frame animations and the ready-made entry effects.

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/assets/Texture.h"
#include "toolkit/TiqAction.h"
#include "toolkit/TiqActionEffects.h"
#include "toolkit/TiqActionInterval.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqArray.h"
#include "toolkit/TiqCallFunc.h"
#include "toolkit/TiqEases.h"
#include "toolkit/TiqFrameAnimation.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSequence.h"
#include "toolkit/TiqSpawn.h"
#include "toolkit/TiqString.h"
#include "support/StageScale.h"

using namespace toolkit_test;
using platform::Vec2;

namespace {

// The stage's size in points. The entry effects push a node off by a whole width or height, so the
// expected offsets below are written in these two numbers.
constexpr float kW = 480, kH = 320;
using stage_scale::kU;
using stage_scale::kV;
using stage_scale::kS;

// Tests start an action on a node or on layer_, move the stage's clock with advance() or frame(),
// and then read the node's state. fetchRunAction() is the count of actions still on the node, so
// 0u shows that an action has ended and not just that it has reached its last value.
class ActionHelpers : public ToolkitStage {
protected:
    // The picture does not exist, yet the call still gives a usable node. That is enough for tests
    // that read position, rotation, scale and running actions.
    TiqImage* sprite(float x = 100, float y = 100) { return TiqImage::imageAdd(layer_, "missing.png", x, y); }
};

// The angle is added to the rotation the node has when the action starts: 360 and then 360 again
// gives 720. A turn to an absolute angle would leave the node at 360 the second time. Each wait of
// 0.6 s outlasts the 0.5 s turn, so the second one starts from a finished first.
TEST_F(ActionHelpers, RotateToTurnsByTheAngleEachTime) {
    TiqImage* image = sprite();
    image->applyAction(TiqRotateTo::applyRotate(0.5f, 360));
    stage_.advance(0.6f);
    image->applyAction(TiqRotateTo::applyRotate(0.5f, 360));
    stage_.advance(0.6f);
    EXPECT_FLOAT_EQ(image->fetchRotation(), 720);
}

// The null in the middle closes the list, so the third call-back never becomes part of the
// sequence even though it is passed. The 0.5 s wait is well past the 0.1 s delay, which gives a
// wrongly included third call time to show up.
TEST_F(ActionHelpers, SequenceRunsInOrderAndEndsAtTheFirstNull) {
    layer_->runAction(TiqSequence::applySequence(TiqCallFunc::create(layer_, &Recorder::first),
                                                 TiqDelayTime::applyDelayTime(0.1f),
                                                 TiqCallFunc::create(layer_, &Recorder::second), nullptr,
                                                 TiqCallFunc::create(layer_, &Recorder::third)));
    stage_.advance(0.5f);
    EXPECT_EQ(layer_->calls, (std::vector<std::string>{"first", "second"}));
    // With the null in first place there is nothing to run, and the result is null, not a sequence
    // holding the delay that follows.
    EXPECT_EQ(TiqSequence::applySequence(nullptr, TiqDelayTime::applyDelayTime(1)), nullptr);
}

// Turns a C variable argument list into the va_list that applyWithVariableList() takes. The first
// action travels as a named parameter, and args starts at the second one. The caller must close
// the list with a null action pointer, since nothing else marks its end.
platform::ActionInterval* sequenceOf(platform::FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    platform::ActionInterval* sequence = TiqSequence::applyWithVariableList(first, args);
    va_end(args);
    return sequence;
}

TEST_F(ActionHelpers, VariableListFormStopsAtTheNull) {
    platform::FiniteTimeAction* second = TiqCallFunc::create(layer_, &Recorder::second);
    // The closing null is cast to the action pointer type because arguments passed through "..."
    // are not converted to the type the reader expects.
    layer_->runAction(sequenceOf(TiqCallFunc::create(layer_, &Recorder::first), second,
                                 static_cast<platform::FiniteTimeAction*>(nullptr)));
    stage_.advance(0.1f);
    EXPECT_EQ(layer_->calls, (std::vector<std::string>{"first", "second"}));
}

// Call-backs that receive the node (and data) running the action.
class NodeCallbacks : public Recorder {
public:
    // The new node is handed to the autorelease pool, so the caller holds no reference of its own
    // and adds the node to the layer to keep it for later frames.
    static NodeCallbacks* create() {
        auto* node = new NodeCallbacks();
        node->init();
        node->autorelease();
        return node;
    }
    void withNode(platform::Node* node) { seenNode = node; }
    // Keeps the pointer without reading through it; the test compares addresses alone.
    void withData(platform::Node* node, void* data) {
        seenNode = node;
        seenData = data;
    }
    platform::Node* seenNode = nullptr;
    void* seenData = nullptr;
};

// The call goes to target, but the node it receives is the one running the action. The second half
// uses another image so that seenNode has to change: with the same image, the value left by the
// first call-back would satisfy the check.
TEST_F(ActionHelpers, CallFuncNAndNDPassTheNodeAndData) {
    NodeCallbacks* target = NodeCallbacks::create();
    layer_->addChild(target);
    TiqImage* image = sprite();
    int data = 7;
    image->applyAction(TiqCallFuncN::create(target, &NodeCallbacks::withNode));
    stage_.frame();
    EXPECT_EQ(target->seenNode, image);
    TiqImage* other = sprite();
    other->applyAction(TiqCallFuncND::create(target, &NodeCallbacks::withData, &data));
    stage_.frame();
    EXPECT_EQ(target->seenNode, other);
    EXPECT_EQ(target->seenData, &data);
}

// Three moves of 10 points in 0.1 s each end at 30 after 0.3 s. The remaining 0.2 s would let a
// fourth round show as 40.
TEST_F(ActionHelpers, RepeatRunsTheGivenNumberOfTimes) {
    TiqImage* image = sprite(0, 0);
    image->applyAction(TiqRepeat::applyRepeat(TiqMoveBy::applyMove(0.1f, 10, 0), 3));
    stage_.advance(0.5f);
    EXPECT_FLOAT_EQ(image->fetchPositionX(), 30);
    EXPECT_EQ(image->fetchRunAction(), 0u);
}

// The spawn counts as one action and lasts as long as its longest part. At 0.25 s the 0.2 s move
// is complete at 50 while the 0.4 s scaling is still under way; at 0.5 s both are done and the
// count drops to 0.
TEST_F(ActionHelpers, SpawnRunsTogetherUntilTheLongestEnds) {
    TiqImage* image = sprite(0, 0);
    image->applyAction(
        TiqSpawn::applySpawn(TiqMoveBy::applyMove(0.2f, 50, 0), TiqScaleTo::applyScale(0.4f, 2.0f), nullptr));
    stage_.advance(0.25f);
    EXPECT_FLOAT_EQ(image->fetchPositionX(), 50);
    EXPECT_LT(image->fetchScale(), 2.0f);
    EXPECT_EQ(image->fetchRunAction(), 1u);
    stage_.advance(0.25f);
    EXPECT_FLOAT_EQ(image->fetchScale(), 2.0f);
    EXPECT_EQ(image->fetchRunAction(), 0u);
}

// Both sequences run on the layer at the same time. The 0.05 s delay in the second puts its call
// after the two immediate ones, which makes the recorded order predictable.
TEST_F(ActionHelpers, ArrayAndTwoActionFormsBuildTheSameSequence) {
    TiqArray* actions = TiqArray::setObjects(TiqCallFunc::create(layer_, &Recorder::first),
                                             TiqCallFunc::create(layer_, &Recorder::second), nullptr);
    layer_->runAction(TiqSequence::applyWithArray(actions));
    layer_->runAction(TiqSequence::applyWithTwoActions(TiqDelayTime::applyDelayTime(0.05f),
                                                       TiqCallFunc::create(layer_, &Recorder::third)));
    stage_.advance(0.2f);
    EXPECT_EQ(layer_->calls, (std::vector<std::string>{"first", "second", "third"}));
}

// Halfway through a one-second move to 100 the picture is near 50, as without any easing. A usual
// bounce-out curve would already have it near 77, far outside the tolerance of 1.
TEST_F(ActionHelpers, PlainBounceEaseKeepsTheTimingLinear) {
    TiqImage* image = sprite(0, 0);
    image->applyAction(TiqEaseBounce::applyEaseBounce(TiqMoveTo::applyMove(1.0f, 100, 0)));
    stage_.advance(0.5f);
    EXPECT_NEAR(image->fetchPositionX(), 50, 1.0f);
    // The wrapping factories pass a missing inner action on as null, so a failed inner creation
    // can be detected on the outer result.
    EXPECT_EQ(TiqEaseBounce::applyEaseBounce(nullptr), nullptr);
    EXPECT_EQ(TiqRepeatForever::applyRepeatForever(nullptr), nullptr);
}

// The plain action ends within the first frame, while the empty interval occupies its 0.2 s. That
// is why one action is left after a frame and none after a further 0.25 s.
TEST_F(ActionHelpers, EmptyActionsDoNothingAndEnd) {
    TiqImage* image = sprite();
    image->applyAction(TiqAction::create());
    image->applyAction(TiqActionInterval::applyActionInterval(0.2f));
    stage_.frame();
    EXPECT_EQ(image->fetchRunAction(), 1u);
    stage_.advance(0.25f);
    EXPECT_EQ(image->fetchRunAction(), 0u);
    EXPECT_EQ(image->fetchPosition(), Vec2(100, 100));
}

// Five pictures of 0.1 s each: 0.35 s falls in the fourth, 0.45 s in the fifth. The last picture
// also gets its full 0.1 s, so the action still runs at 0.45 s and is over at 0.55 s, leaving that
// picture on the node.
TEST_F(ActionHelpers, FrameAnimationShowsEachPictureAndEndsOnTheLast) {
    TiqArray* names = TiqArray::create();
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "frame" + std::to_string(i) + ".png";
        picture(name, 10 + i, 10);
        names->setObject(TiqString::stringWithFormat("frame%d.png", i));
    }
    TiqImage* image = TiqImage::imageAdd(layer_, "frame1.png", 50, 50);
    image->applyAction(TiqFrameAnimation::applyFrame(0.1f, names));
    // Looks the texture up afresh on each call because the animation replaces it. The checks
    // search within the name, so they hold when it carries more than the bare file name.
    auto shown = [&] { return image->texture()->name(); };
    stage_.advance(0.35f);
    EXPECT_NE(shown().find("frame4.png"), std::string::npos) << shown();
    stage_.advance(0.1f);
    EXPECT_NE(shown().find("frame5.png"), std::string::npos) << shown();
    EXPECT_EQ(image->fetchRunAction(), 1u);
    stage_.advance(0.1f);
    EXPECT_NE(shown().find("frame5.png"), std::string::npos) << shown();
    EXPECT_EQ(image->fetchRunAction(), 0u);
}

TEST_F(ActionHelpers, NamesArraysHoldEachNameAsWrittenInOrder) {
    // A name holding a format sign stays as written: names are never formats.
    const std::vector<std::string> written = {"a.png", "b%d.png", "c%s.png"};
    // Runs the same checks on both forms of ofNames(), the braced list and the vector.
    for (TiqArray* names :
         {TiqArray::ofNames({"a.png", "b%d.png", "c%s.png"}), TiqArray::ofNames(written)}) {
        ASSERT_EQ(names->fetchObjectCount(), 3u);
        for (unsigned i = 0; i < 3; ++i) {
            auto* name = names->fetchObjectAs<TiqString>(i);
            ASSERT_NE(name, nullptr);
            // The right side is a std::string, so this compares the characters and not two
            // pointers.
            EXPECT_EQ(name->fetchstring(), written[i]);
        }
    }
    // No names gives an empty array, not null: the result is used without a check.
    EXPECT_EQ(TiqArray::ofNames(std::vector<std::string>{})->fetchObjectCount(), 0u);
}

// Two refusals: no array at all, and an array whose element is a node instead of a string. Both
// give null, so a caller must check before running the result.
TEST_F(ActionHelpers, FrameAnimationWithoutNamesIsRefused) {
    LogCapture log;
    EXPECT_EQ(TiqFrameAnimation::applyFrame(0.1f, nullptr), nullptr);
    EXPECT_EQ(TiqFrameAnimation::applyFrame(0.1f, TiqArray::setObjects(platform::Node::create(), nullptr)),
              nullptr);
    EXPECT_TRUE(log.contains("not a TiqString"));
}

// [SECTION] Entry effects

struct MoveKind {
    // The number handed to TiqEntryAction() to choose the effect.
    int kind;
    Vec2 immediateOffset;  // where the node is right after the call, from P
    Vec2 finalOffset;      // where it ends, from P
};

class EntryMoves : public ActionHelpers, public ::testing::WithParamInterface<MoveKind> {};

TEST_P(EntryMoves, JumpAwayAtOnceThenEndInPlace) {
    const MoveKind c = GetParam();
    const Vec2 p(100, 100);
    TiqImage* image = sprite(p.x, p.y);
    TiqActionEffects::TiqEntryAction(image, 0.3f, 0.2f, c.kind);
    EXPECT_EQ(image->fetchPosition(), p + c.immediateOffset);
    stage_.advance(0.15f);  // still waiting
    EXPECT_EQ(image->fetchPosition(), p + c.immediateOffset);
    stage_.advance(0.45f);
    EXPECT_NEAR(image->fetchPositionX(), p.x + c.finalOffset.x, 1e-3);
    EXPECT_NEAR(image->fetchPositionY(), p.y + c.finalOffset.y, 1e-3);
    EXPECT_EQ(image->fetchRunAction(), 0u);
}

// Within each group of four the order is up, down, left, right: the side a node comes from for 0
// to 3, and the side it leaves by for 4 to 7.
INSTANTIATE_TEST_SUITE_P(Kinds, EntryMoves,
                         ::testing::Values(MoveKind{0, {0, kH}, {0, 0}}, MoveKind{1, {0, -kH}, {0, 0}},
                                           MoveKind{2, {-kW, 0}, {0, 0}}, MoveKind{3, {kW, 0}, {0, 0}},
                                           MoveKind{4, {0, 0}, {0, kH}}, MoveKind{5, {0, 0}, {0, -kH}},
                                           MoveKind{6, {0, 0}, {-kW, 0}}, MoveKind{7, {0, 0}, {kW, 0}}));

// The unequal times show which argument is which: duration first, then delay. Nothing moves at
// 0.95 s, the node is on its way at 1.25 s, and at 1.55 s it has passed the end at 1.0 + 0.5 s.
TEST_F(ActionHelpers, EntryKindZeroWaitsItsDelayThenDropsInOverTheDuration) {
    TiqImage* image = sprite();
    TiqActionEffects::TiqEntryAction(image, 0.5f, 1.0f, 0);
    EXPECT_FLOAT_EQ(image->fetchPositionY(), 100 + kH);
    stage_.advance(0.95f);
    EXPECT_FLOAT_EQ(image->fetchPositionY(), 100 + kH);
    stage_.advance(0.3f);
    EXPECT_LT(image->fetchPositionY(), 100 + kH);
    EXPECT_EQ(image->fetchRunAction(), 1u);
    stage_.advance(0.3f);
    EXPECT_FLOAT_EQ(image->fetchPositionY(), 100);
    EXPECT_EQ(image->fetchRunAction(), 0u);
}

// The short form takes the kind alone. The jump still happens during the call, so the offset can
// be seen until the next frame brings the node back.
TEST_F(ActionHelpers, EntryKindZeroWithoutDurationIsBackAfterOneFrame) {
    TiqImage* image = sprite();
    TiqActionEffects::TiqEntryAction(image, 0);
    EXPECT_FLOAT_EQ(image->fetchPositionY(), 100 + kH);
    stage_.frame();
    EXPECT_EQ(image->fetchPosition(), Vec2(100, 100));
}

// The shake starts from wherever the node is, here partway through an endless move. That move has
// to be stopped, or it would carry the node on and the return to p could not hold.
TEST_F(ActionHelpers, EntryKindNineShakesAndEndsWhereItWasCalled) {
    TiqImage* image = sprite();
    image->applyAction(platform::RepeatForever::create(platform::MoveBy::create(1.0f, Vec2(90, 30))));
    stage_.advance(0.5f);
    const Vec2 p = image->fetchPosition();
    // Makes sure the node has left its creation point; otherwise a return to p could not be told
    // from a return to (100, 100).
    ASSERT_NE(p, Vec2(100, 100));
    TiqActionEffects::TiqEntryAction(image, 0.5f, 9);
    EXPECT_EQ(image->fetchRunAction(), 1u);  // the other action was stopped
    // Remembers movement seen in any frame, because the end position alone would also fit an
    // effect that did nothing.
    bool moved = false;
    for (int i = 0; i < 40; ++i) {
        stage_.frame();
        moved = moved || image->fetchPosition() != p;
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(image->fetchPositionX(), p.x, 1e-4);
    EXPECT_NEAR(image->fetchPositionY(), p.y, 1e-4);
    EXPECT_EQ(image->fetchRunAction(), 0u);
}

TEST_F(ActionHelpers, EntryKindNineFirstShakeTargetIsUpAndRight) {
    TiqImage* image = sprite();
    TiqActionEffects::TiqEntryAction(image, 0.0f, 9);
    stage_.advance(0.04f);  // the first 0.03 s step is done
    EXPECT_GT(image->fetchPositionX(), 100);
    EXPECT_GT(image->fetchPositionY(), 100);
    EXPECT_LE(image->fetchPositionX(), 100 + 3 * kU + 1e-4);
}

// Has a stage of its own because the frame step is an option given at construction. With 0.03 s
// frames each frame completes one shake step, so each target can be read exactly when it is
// reached.
TEST(EntryShake, VisitsTheSixteenTargetsInOrder) {
    platform::testing::Stage::Options options;
    options.step = 0.03f;  // one shake step a frame
    platform::testing::Stage stage(options);
    platform::Scene* scene = platform::Scene::create();
    stage.run(scene);
    platform::Node* node = platform::Node::create();
    node->setPosition(200, 100);
    scene->addChild(node);
    const float u = kU, v = kV, up4 = kH / 1024;
    // Offsets are measured from the starting point, not from the previous target, so the closing
    // {0, 0} means the node is back at (200, 100). In points, 3 * u is about 1.41 and 4 * v about
    // 1.67.
    const Vec2 expected[16] = {{3 * u, 3 * v}, {0, -4 * v}, {-5 * u, 0},    {3 * u, up4},
                               {3 * u, 3 * v}, {0, -5 * v}, {-5 * u, 0},    {3 * u, 3 * v},
                               {0, -4 * v},    {-5 * u, 0}, {3 * u, 3 * v}, {3 * u, 3 * v},
                               {0, -4 * v},    {-5 * u, 0}, {3 * u, 3 * v}, {0, 0}};
    TiqActionEffects::TiqEntryAction(node, 9);
    for (int step = 0; step < 16; ++step) {
        stage.frame();
        EXPECT_NEAR(node->positionX(), 200 + expected[step].x, 0.05f) << "step " << step + 1;
        EXPECT_NEAR(node->positionY(), 100 + expected[step].y, 0.05f) << "step " << step + 1;
    }
}

// The effect ends at kS, about 0.443, whatever scale the node had: this sprite starts at 1. At
// 0.32 s, just after the 0.1 s delay and 0.2 s duration, it is near 0.8 * kS, about 0.354, and
// then returns to kS.
TEST_F(ActionHelpers, EntryKindEightPulsesBackToTheAverageScale) {
    TiqImage* image = sprite();
    TiqActionEffects::TiqEntryAction(image, 0.2f, 0.1f, 8);
    stage_.advance(0.32f);
    EXPECT_NEAR(image->fetchScale(), 0.8f * kS, 0.02f);
    stage_.advance(0.2f);
    EXPECT_FLOAT_EQ(image->fetchScaleX(), kS);
    EXPECT_FLOAT_EQ(image->fetchScaleY(), kS);
}

TEST_F(ActionHelpers, EntryKindTenWobblesWithoutWaiting) {
    TiqImage* image = sprite();
    TiqActionEffects::TiqEntryAction(image, 0.1f, 5.0f, 10);  // the delay is not used
    stage_.frame();
    EXPECT_LT(image->fetchScaleX(), 1.0f);
    // The lowest value is kept per axis since the two need not reach it in the same frame. Both
    // should bottom out near 0.9 * kS, about 0.398.
    float lowestX = 1, lowestY = 1;
    for (int i = 0; i < 25; ++i) {
        stage_.frame();
        lowestX = std::min(lowestX, image->fetchScaleX());
        lowestY = std::min(lowestY, image->fetchScaleY());
    }
    EXPECT_NEAR(lowestX, 0.9f * kS, 1e-3);
    EXPECT_NEAR(lowestY, 0.9f * kS, 1e-3);
    EXPECT_FLOAT_EQ(image->fetchScaleX(), kS);
    EXPECT_FLOAT_EQ(image->fetchScaleY(), kS);
    EXPECT_EQ(image->fetchRunAction(), 0u);
}

// The same image goes through the three kinds, so a change left by one of them would also fail the
// checks of the next.
TEST_F(ActionHelpers, EntryKindsOutsideTheTableLeaveTheNodeAlone) {
    TiqImage* image = sprite();
    for (int kind : {11, -1, 100}) {
        TiqActionEffects::TiqEntryAction(image, 0.5f, 0.5f, kind);
        EXPECT_EQ(image->fetchPosition(), Vec2(100, 100));
        EXPECT_EQ(image->fetchRunAction(), 0u);
        EXPECT_FLOAT_EQ(image->fetchScale(), 1.0f);
    }
    TiqActionEffects::TiqEntryAction(nullptr, 0);  // logged, no crash
}

}  // namespace

// A plain Node is not a Recorder, and calling a Recorder method through it would be undefined
// behaviour. The factories compare the target's class with the method's when the action is created
// and return null on a mismatch, so the error shows there and not when the action runs.
TEST_F(ActionHelpers, ACallBackOfAnotherClassThanItsTargetIsRefused) {
    LogCapture log;
    platform::Node* plain = platform::Node::create();
    layer_->addChild(plain);
    EXPECT_EQ(TiqCallFunc::create(plain, &Recorder::first), nullptr);
    EXPECT_EQ(TiqCallFuncN::create(plain, &NodeCallbacks::withNode), nullptr);
    int data = 1;
    EXPECT_EQ(TiqCallFuncND::create(plain, &NodeCallbacks::withData, &data), nullptr);
    EXPECT_TRUE(log.contains("another class"));
}
