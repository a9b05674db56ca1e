/*
 * Drives the action manager frame by frame and checks when actions start, finish, stop and release
 * what they hold. Tests put actions on the fixture's node or on extra nodes, step time with
 * frames() or advance(), then read positions, callback counts and the manager's counts. Much of it
 * concerns callbacks that change the manager while it is updating: removing actions, nodes or
 * everything, or adding new ones. The ownership tests drain the autorelease pool before counting
 * live objects, because pending references would otherwise keep nodes and actions alive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActionTestSupport.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/CallFuncN.h"
#include "platform/actions/CallFuncND.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/RemoveSelf.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/Sequence.h"
#include "platform/base/Log.h"

using namespace platform;
using actions_test::ActionsTest;
using actions_test::kFrame;

namespace {

class ManagerTest : public ActionsTest {};

// Counts the calls of its members, for the member-pointer call-backs.
class Listener : public Ref {
public:
    // Hands out an autoreleased object, so the caller owns no reference and does not delete it.
    // Draining the pool frees the listener unless something else has retained it.
    static Listener* create() {
        auto* listener = new Listener();
        listener->autorelease();
        return listener;
    }
    void called() { ++calls; }
    void calledWithNode(Node* node) { nodes.push_back(node); }
    void calledWithData(Node* node, void* data) {
        // Both node callbacks append to the same list, so a sequence that uses each of them once
        // records the node twice.
        nodes.push_back(node);
        datas.push_back(data);
    }
    int calls = 0;
    std::vector<Node*> nodes;
    std::vector<void*> datas;
};

} // namespace

TEST_F(ManagerTest, OneSecondActionIsCountedUntilTheFrameItFinishesIn) {
    run(MoveBy::create(1.0f, Vec2(60, 0)));
    EXPECT_EQ(running(), 1u);
    // A move of 60 units in one second covers one unit per frame, so after 59 frames x is 59 and
    // the action still counts. The 60th frame completes it and also removes it, along with its
    // target's entry.
    frames(59);
    EXPECT_EQ(running(), 1u);
    EXPECT_NEAR(node->position().x, 59, 1e-3);
    frames(1);
    EXPECT_EQ(running(), 0u) << "a finished action goes in the frame it finishes";
    EXPECT_EQ(node->position(), Vec2(60, 0));
    EXPECT_EQ(manager().targetCount(), 0u);
}

TEST_F(ManagerTest, ZeroDurationActionCompletesInItsFirstStep) {
    run(MoveTo::create(0, Vec2(5, 7)));
    EXPECT_EQ(node->position(), Vec2()) << "nothing happens before the first step";
    frames(1);
    EXPECT_EQ(node->position(), Vec2(5, 7));
    EXPECT_EQ(running(), 0u);
}

TEST_F(ManagerTest, FindsAndStopsActionsByTag) {
    // Swimming creatures carry tag 10 (to the right) or 20 (to the left).
    Action* right = run(MoveTo::create(20, Vec2(1500, 0)));
    right->setTag(10);
    Action* left = run(MoveTo::create(20, Vec2(-500, 0)));
    left->setTag(20);
    auto other = makeNode();
    // The same tag on a different node, there to show that removing tag 10 from the first node
    // leaves this one alone.
    run(DelayTime::create(5), other.get())->setTag(10);

    EXPECT_EQ(manager().actionByTag(10, node.get()), right);
    EXPECT_EQ(manager().actionByTag(20, node.get()), left);
    EXPECT_EQ(manager().actionByTag(30, node.get()), nullptr);

    manager().removeActionByTag(10, node.get());
    EXPECT_EQ(manager().actionByTag(10, node.get()), nullptr);
    EXPECT_EQ(manager().actionByTag(20, node.get()), left);
    EXPECT_EQ(running(), 1u);
    EXPECT_EQ(right->target(), nullptr) << "a removed action is stopped";
    EXPECT_NE(manager().actionByTag(10, other.get()), nullptr) << "tags are per node";
}

TEST_F(ManagerTest, NodeForwardsActionCallsToTheManager) {
    Action* move = node->runAction(MoveBy::create(1, Vec2(10, 0)));
    move->setTag(10);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    EXPECT_EQ(node->actionByTag(10), move);
    node->stopActionByTag(10);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ManagerTest, StoppedActionNeverCallsBack) {
    int calls = 0;
    Action* sequence = run(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })}));
    // Halfway through the delay. The full second that follows passes the 0.5 s mark by far, so a
    // sequence that was still alive would have called back.
    advance(0.25f);
    manager().removeAction(sequence);
    advance(1.0f);
    EXPECT_EQ(calls, 0);

    // Stopping all actions of the node mid-way works alike.
    run(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })}));
    advance(0.25f);
    manager().removeAllActionsFromTarget(node.get());
    advance(1.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(ManagerTest, CallBackStoppingItsOwnNodeEndsTheSequenceThere) {
    int after = 0;
    auto* stopAll = CallFunc::create([&] { manager().removeAllActionsFromTarget(node.get()); });
    run(Sequence::create({stopAll, CallFunc::create([&] { ++after; }), MoveBy::create(1, Vec2(10, 0))}));
    frames(1);
    // Sixty more frames would be enough for the whole one-second move, so a sequence that had gone
    // on after the callback would have moved the node.
    frames(60);
    EXPECT_EQ(after, 0) << "nothing after the stopping call-back runs";
    EXPECT_EQ(node->position(), Vec2());
    EXPECT_EQ(running(), 0u);
}

TEST_F(ManagerTest, CallBackRemovingItsNodeFromTheParentIsSafe) {
    auto parent = makeNode();
    Node* child = Node::create();
    parent->addChild(child);
    AutoreleasePool::shared().drain();  // the parent holds the only reference now
    // Counted with the child alive but before any action exists. Falling below this number later
    // therefore needs both the new actions and the child to be gone.
    const auto liveBefore = Ref::liveObjectCount();
    int after = 0;
    // The callback runs from an action belonging to the very node it removes, so node and sequence
    // must survive until the step has returned.
    run(Sequence::create({CallFuncN::create([](Node* self) { self->removeFromParentAndCleanup(true); }),
                          CallFunc::create([&] { ++after; })}),
        child);
    frames(1);
    AutoreleasePool::shared().drain();
    EXPECT_EQ(parent->childrenCount(), 0u);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(manager().targetCount(), 0u);
    EXPECT_LT(Ref::liveObjectCount(), liveBefore) << "the child is freed once its actions are gone";
}

TEST_F(ManagerTest, RemoveSelfFreesTheNodeAfterTheFrame) {
    auto parent = makeNode();
    Node* child = Node::create();
    parent->addChild(child);
    AutoreleasePool::shared().drain();
    int after = 0;
    run(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ++after; })}), child);
    advance(0.2f);
    EXPECT_EQ(parent->childrenCount(), 0u);
    EXPECT_EQ(after, 0) << "removing with clean-up stops the rest of the sequence";
}

TEST_F(ManagerTest, ManagerKeepsATargetAliveWhileItsActionsRun) {
    // Taken before the node and its action are made, so returning to exactly this number means
    // that neither of them leaked.
    const auto liveBefore = Ref::liveObjectCount();
    {
        Node* loose = Node::create();
        run(MoveBy::create(0.5f, Vec2(1, 1)), loose);
        AutoreleasePool::shared().drain();  // nobody but the manager holds it now
        // Ten frames are a third of the half-second move. The action is still running, and the
        // manager's own reference is what keeps the node valid.
        frames(10);
        EXPECT_EQ(manager().targetCount(), 1u);
    }
    advance(0.5f);
    AutoreleasePool::shared().drain();
    EXPECT_EQ(manager().targetCount(), 0u);
    EXPECT_EQ(Ref::liveObjectCount(), liveBefore) << "node and action are freed when the action ends";
}

TEST_F(ManagerTest, CallBackStoppingAnotherNodesActionsIsSafe) {
    auto other = makeNode();
    int otherCalls = 0;
    // The one-frame delay makes this sequence call back as often as once a frame, so even one step
    // after the stop would raise the count.
    run(RepeatForever::create(Sequence::create({DelayTime::create(kFrame), CallFunc::create([&] { ++otherCalls; })})),
        other.get());
    run(CallFunc::create([&] { manager().removeAllActionsFromTarget(other.get()); }));
    // The stopper runs on a node stepped after `other`: `other` called back once this frame, never again.
    frames(1);
    // Recorded instead of expecting a fixed number: what matters is that the count does not change
    // from here on.
    int callsAtStop = otherCalls;
    frames(10);
    EXPECT_EQ(otherCalls, callsAtStop);
    EXPECT_EQ(running(other.get()), 0u);
}

TEST_F(ManagerTest, ActionsAddedDuringAnUpdateStartInTheNextOne) {
    run(CallFunc::create([&] { node->runAction(MoveBy::create(kFrame * 2, Vec2(2, 0))); }));
    frames(1);
    EXPECT_EQ(node->position(), Vec2()) << "the new move has not been stepped yet";
    // The callback action has finished and gone, so the one action left is the move it added. The
    // next two frames complete that two-frame move.
    EXPECT_EQ(running(), 1u);
    frames(2);
    EXPECT_EQ(node->position(), Vec2(2, 0));
}

TEST_F(ManagerTest, PausedTargetDoesNotAdvanceUntilResumed) {
    run(MoveBy::create(1, Vec2(60, 0)));
    manager().pauseTarget(node.get());
    EXPECT_TRUE(manager().isTargetPaused(node.get()));
    // The paused frames must not be made up later: after resuming, 30 frames move the node 30
    // units, not 60.
    frames(30);
    EXPECT_EQ(node->position(), Vec2());
    manager().resumeTarget(node.get());
    frames(30);
    EXPECT_NEAR(node->position().x, 30, 1e-3);

    auto sleeper = makeNode();
    // The last argument adds the action already paused. Nobody resumes this node, so a full second
    // leaves it where it was.
    manager().addAction(MoveBy::create(1, Vec2(5, 0)), sleeper.get(), true);
    frames(60);
    EXPECT_EQ(sleeper->position(), Vec2()) << "added paused";
}

TEST_F(ManagerTest, RefusesAnActionAlreadyRunning) {
    std::vector<std::string> warnings;
    // The sink writes into a local list by reference, so the previous sink has to be put back
    // before the test ends, or later log lines would reach a destroyed list.
    auto previous = Log::setSink([&](LogLevel, const std::string& line) { warnings.push_back(line); });
    auto* move = run(MoveBy::create(1, Vec2(10, 0)));
    auto other = makeNode();
    // A running action belongs to one target. The second run is refused with one warning, and the
    // action stays with its first node.
    run(move, other.get());
    Log::setSink(previous);
    EXPECT_EQ(move->target(), node.get());
    EXPECT_EQ(running(other.get()), 0u);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ManagerTest, MemberPointerCallBacksReachTheirTargetWithNodeAndData) {
    auto* listener = Listener::create();
    // Only the address travels through the callback, so the variable must still exist when the
    // step runs.
    int payload = 7;
    run(Sequence::create({CallFunc::create(listener, callSelector(&Listener::called)),
                          CallFuncN::create(listener, callNSelector(&Listener::calledWithNode)),
                          CallFuncND::create(listener, callNDSelector(&Listener::calledWithData), &payload)}));
    EXPECT_EQ(listener->calls, 0) << "call-backs wait for the step";
    frames(1);
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(listener->nodes, (std::vector<Node*>{node.get(), node.get()}));
    EXPECT_EQ(listener->datas, (std::vector<void*>{&payload}));
    // Without a target object there is nothing to call, so creation gives null instead of an
    // action that would fail later.
    EXPECT_EQ(CallFunc::create(nullptr, callSelector(&Listener::called)), nullptr);
}

TEST_F(ManagerTest, RemoveAllStopsEverything) {
    int calls = 0;
    run(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })}));
    auto other = makeNode();
    run(MoveBy::create(1, Vec2(1, 0)), other.get());
    manager().removeAll();
    advance(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(manager().targetCount(), 0u);
}

TEST_F(ManagerTest, CallBackClearingTheWholeManagerMidUpdateIsSafe) {
    auto other = makeNode();
    run(CallFunc::create([&] { manager().removeAll(); }));
    int otherCalls = 0;
    run(RepeatForever::create(CallFunc::create([&] { ++otherCalls; })), other.get());
    // The clearing callback belongs to the first target and empties the manager while it is
    // walking through the targets. The other node's action would call back every frame, so a count
    // of 0 after three frames shows it never got a turn.
    frames(3);
    EXPECT_EQ(otherCalls, 0) << "the second target was stopped before its turn";
    EXPECT_EQ(manager().targetCount(), 0u);
}

TEST_F(ManagerTest, ActionAddedToALaterNodeDuringAnUpdateAlsoWaits) {
    auto later = makeNode();
    run(DelayTime::create(10), later.get());  // `later` is stepped after `node`
    run(CallFunc::create([&] { later->runAction(MoveBy::create(kFrame, Vec2(1, 0))); }));
    frames(1);
    EXPECT_EQ(later->position(), Vec2()) << "not stepped in the update that added it";
    // The move lasts exactly one frame, so its first step also completes it.
    frames(1);
    EXPECT_EQ(later->position(), Vec2(1, 0));
}
