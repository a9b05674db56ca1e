#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/actions/Action.h"
#include "platform/actions/ActionManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/RefPtr.h"
#include "platform/director/Director.h"
#include "platform/scene/Node.h"

namespace actions_test {

inline constexpr float kFrame = 1.0f / 60.0f;

// Drives the director's action manager directly (the nodes need not be in a running scene), so a test
// controls every step. Node clean-up goes through the same manager, as in the program.
class ActionsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Director::shared().reset(); }
    void TearDown() override {
        platform::Director::shared().reset();
        platform::AutoreleasePool::shared().drain();
    }

    platform::ActionManager& manager() { return *platform::Director::shared().actionManager(); }

    platform::RefPtr<platform::Node> makeNode() { return platform::RefPtr<platform::Node>(platform::Node::create()); }

    template <class A>
    A* run(A* action, platform::Node* target = nullptr) {
        manager().addAction(action, target ? target : node.get(), false);
        return action;
    }

    void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) manager().update(dt);
    }
    // Frames of dt that make up the seconds.
    void advance(float seconds, float dt = kFrame) { frames(static_cast<int>(std::lround(seconds / dt)), dt); }

    unsigned running(platform::Node* target = nullptr) {
        return manager().numberOfRunningActionsInTarget(target ? target : node.get());
    }

    platform::RefPtr<platform::Node> node = makeNode();
};

} // namespace actions_test
