// The one ownership rule of call-back holders: a holder does not keep its target alive, and never
// calls a target that has been freed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/actions/ActionManager.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/CallFuncN.h"
#include "platform/actions/CallFuncND.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/base/WeakRef.h"
#include "platform/director/Director.h"
#include "platform/scene/MenuItem.h"

using namespace platform;

namespace {

// Counts the calls it gets in a counter that outlives it.
class Target : public Node {
public:
    // The counter belongs to the test and can still be read once the target is gone. It may be
    // null as long as no call-back is run.
    explicit Target(int* calls) : calls_(calls) {}
    void called() { ++*calls_; }
    void calledWithNode(Node*) { ++*calls_; }
    void calledWithData(Node*, void*) { ++*calls_; }
    void tapped(Ref*) { ++*calls_; }

private:
    int* calls_;
};

// A holder of a call-back aimed at the target, and what makes it call.
struct Holder {
    // Keeps the holder itself alive. The MenuItem row captures a plain pointer in fire, so fire
    // may run only while this reference exists.
    RefPtr<Ref> object;
    std::function<void()> fire;
};

struct HolderCase {
    const char* name;
    std::function<Holder(Target*)> make;
};

// Runs the instant action on a fresh node of its own, one step.
std::function<void()> stepOnce(Action* action) {
    RefPtr<Action> held(action);
    // The closure owns a reference to the action, so the action lasts as long as the closure does.
    return [held] {
        RefPtr<Node> node(Node::create());
        ActionManager& manager = *Director::shared().actionManager();
        manager.addAction(held.get(), node.get(), false);
        manager.update(1.0f / 60);
        // Takes the action off again, so the manager keeps nothing for a node that ends with this
        // call.
        manager.removeAllActionsFromTarget(node.get());
    };
}

// The kinds under the ownership rule. A further kind needs one row here, and both parameterized
// tests then run on it.
const HolderCase kHolders[] = {
    {"CallFunc",
     [](Target* t) {
         Action* a = CallFunc::create(t, callSelector(&Target::called));
         return Holder{a, stepOnce(a)};
     }},
    {"CallFuncN",
     [](Target* t) {
         Action* a = CallFuncN::create(t, callNSelector(&Target::calledWithNode));
         return Holder{a, stepOnce(a)};
     }},
    {"CallFuncND",
     [](Target* t) {
         Action* a = CallFuncND::create(t, callNDSelector(&Target::calledWithData), nullptr);
         return Holder{a, stepOnce(a)};
     }},
    {"MenuItem",
     [](Target* t) {
         MenuItem* item = MenuItem::create(t, menuSelector(&Target::tapped));
         return Holder{item, [item] { item->activate(); }};
     }},
};

class CallBackHolder : public ::testing::TestWithParam<HolderCase> {
protected:
    void SetUp() override { Director::shared().reset(); }
    void TearDown() override {
        // The create functions leave objects to the autorelease pool; draining it here keeps them
        // from reaching the next test.
        Director::shared().reset();
        AutoreleasePool::shared().drain();
    }
};

} // namespace

TEST_P(CallBackHolder, CallsALiveTargetWithoutKeepingItAlive) {
    int calls = 0;
    // Starts with one reference, owned by the test. The count must still be 1 after the holder is
    // made, and the release at the end is then the last.
    auto* target = new Target(&calls);
    Holder holder = GetParam().make(target);
    EXPECT_EQ(target->referenceCount(), 1u) << "the holder owns no reference";
    holder.fire();
    EXPECT_EQ(calls, 1);
    target->release();
}

TEST_P(CallBackHolder, NeverCallsATargetThatWasFreed) {
    int calls = 0;
    auto* target = new Target(&calls);
    Holder holder = GetParam().make(target);
    target->release();  // the last reference: the target is gone
    holder.fire();
    // Reading the counter is valid here because it lives on the test's stack, not in the freed
    // target.
    EXPECT_EQ(calls, 0);
}

// The name becomes part of the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Kinds, CallBackHolder, ::testing::ValuesIn(kHolders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WeakRef, FollowsItsObjectAndOutlivesIt) {
    // The null counter is fine, since no call-back is run on this object.
    auto* object = new Target(nullptr);
    WeakRef<Target> first(object);
    // The copy must follow the object by itself: both have to turn null when the object is freed.
    WeakRef<Target> copy = first;
    EXPECT_EQ(copy.get(), object);
    object->release();
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_FALSE(WeakRef<Target>().get());
}

TEST(SelectorFor, BindsAMemberOnlyToATargetOfItsClass) {
    int calls = 0;
    RefPtr<Target> target(new Target(&calls));
    // Gives up the reference from new and leaves the RefPtr as the only owner.
    target->release();
    RefPtr<Node> other(Node::create());
    std::vector<std::string> errors;
    auto previous = Log::setSink([&](LogLevel, const std::string& line) { errors.push_back(line); });
    EXPECT_NE(callSelectorFor(target.get(), &Target::called), nullptr);
    EXPECT_EQ(callSelectorFor(other.get(), &Target::called), nullptr);
    EXPECT_EQ(menuSelectorFor(nullptr, &Target::tapped), nullptr);
    Log::setSink(previous);
    // The valid binding logs nothing, while the wrong class and the null target log one line each,
    // in that order.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("another class"), std::string::npos) << errors[0];
}
