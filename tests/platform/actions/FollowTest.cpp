/*
 * Checks an action that moves a layer so that a chosen node stays at the centre of the window,
 * (240, 160) here. Each test places the hero, steps a frame and compares the layer's position or
 * the hero's place on screen. The cases cover layer scale, world bounds and the end of the action
 * once nothing else holds the followed node.
 */
#include <gtest/gtest.h>

#include "ActionTestSupport.h"
#include "platform/actions/Follow.h"

using namespace platform;
using actions_test::ActionsTest;

namespace {

// A 480 x 320 window; the node the actions run on plays the layer.
class FollowTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        Director::shared().setFrameSize(Size(480, 320));
        hero = Node::create();
        node->addChild(hero);
    }
    Vec2 heroOnScreen() const { return node->convertToWorldSpace(hero->position()); }

    Node* hero = nullptr;
};

} // namespace

TEST_F(FollowTest, KeepsTheFollowedNodeAtTheCentre) {
    ASSERT_EQ(Director::shared().winSize(), Size(480, 320));
    hero->setPosition(1000, 200);
    run(Follow::create(hero));
    frames(1);
    // The layer sits at centre minus hero: 240 - 1000 = -760 and 160 - 200 = -40.
    EXPECT_EQ(node->position(), Vec2(-760, -40));
    hero->setPosition(1300, 160);
    frames(1);
    EXPECT_EQ(heroOnScreen(), Vec2(240, 160));
    frames(600);
    EXPECT_EQ(running(), 1u) << "never done while the followed node lives in the tree";
}

TEST_F(FollowTest, AccountsForTheLayersScale) {
    node->setScale(2);
    hero->setPosition(100, 50);
    run(Follow::create(hero));
    frames(1);
    EXPECT_EQ(heroOnScreen(), Vec2(240, 160));
}

TEST_F(FollowTest, WorldBoundaryKeepsTheEdgesOnScreen) {
    run(Follow::create(hero, Rect(0, 0, 2000, 320)));
    hero->setPosition(100, 300);
    frames(1);
    EXPECT_EQ(node->position(), Vec2(0, 0)) << "the world's left and bottom edges stay at the window's";
    hero->setPosition(1900, 10);
    frames(1);
    // Centring would need 240 - 1900 = -1660, but the right edge of the world allows no less than
    // 480 - 2000 = -1520. The world is as high as the window, so y stays 0.
    EXPECT_EQ(node->position(), Vec2(480 - 2000, 0));
    hero->setPosition(900, 160);
    frames(1);
    EXPECT_EQ(heroOnScreen(), Vec2(240, 160)) << "free to centre away from the edges";
}

TEST_F(FollowTest, WorldSmallerThanTheWindowIsCentred) {
    run(Follow::create(hero, Rect(0, 0, 200, 320)));
    hero->setPosition(150, 100);
    frames(1);
    // Half the spare width, (480 - 200) / 2 = 140, whatever the hero's x.
    EXPECT_EQ(node->position(), Vec2(140, 0));
}

TEST_F(FollowTest, LooseFollowedPointPlacesTheLayerOnceAndFinishesWhenOnlyTheActionHoldsIt) {
    // Made afresh each frame and never added anywhere: a point of the layer's space.
    Node* point = Node::create();
    point->setPosition(1312, 384);
    run(Follow::create(point));
    frames(1);
    EXPECT_EQ(node->position(), Vec2(240 - 1312, 160 - 384));
    EXPECT_EQ(running(), 1u);
    AutoreleasePool::shared().drain();  // end of the frame: the action is the only holder now
    frames(1);
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(node->position(), Vec2(240 - 1312, 160 - 384));
}
