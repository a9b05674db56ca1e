// The physics glue on its own: fixed steps whatever the frame's length, the contact list, grabbing.

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "games/basketball/BasketWorld.h"

namespace {

// Drops a ball in real physics worlds and checks what the fixed stepping, the contact list and the
// grab joint leave behind. Each test builds its own BasketWorld, changes it through advance and
// reads the result at once, so nothing carries over between tests. The drop helper plays the same
// launch at a chosen frame length and returns the ball's final place for comparison.
struct Drop {
    float frameSeconds;
    int frames;
};

b2Vec2 dropBall(const Drop& drop) {
    BasketWorld world;
    world.createWalls(960, 800);
    b2Body* ball = world.createBall({480, 600}, 30, 0.01f);
    ball->SetLinearVelocity({3, 0});
    for (int i = 0; i < drop.frames; ++i) world.advance(drop.frameSeconds);
    return ball->GetPosition();
}

TEST(BasketWorld, StepsInFixedSixtiethsWhateverTheFrameLength) {
    const b2Vec2 reference = dropBall({1.0f / 60, 60});
    // Each row covers one second, as 30 frames of 1/30 s do, so the ball must get the same sixty
    // steps and land on exactly equal coordinates.
    for (const Drop drop : {Drop{1.0f / 30, 30}, Drop{1.0f / 120, 120}, Drop{1.0f / 20, 20}}) {
        const b2Vec2 at = dropBall(drop);
        EXPECT_EQ(at.x, reference.x) << drop.frameSeconds;
        EXPECT_EQ(at.y, reference.y) << drop.frameSeconds;
    }
    BasketWorld world;
    EXPECT_EQ(world.advance(1.0f / 60), 1);
    // Half a step is too short to run but is kept, so the next half completes it.
    EXPECT_EQ(world.advance(1.0f / 120), 0);
    EXPECT_EQ(world.advance(1.0f / 120), 1);
    EXPECT_EQ(world.advance(5), BasketWorld::kMaxStepsPerFrame) << "a long pause is not caught up";
    EXPECT_EQ(world.advance(1.0f / 60), 1) << "nor carried on into later frames";
    EXPECT_EQ(world.advance(-1), 0);
}

TEST(BasketWorld, TheContactListKeepsTouchingPairsAndForgetsDestroyedBodies) {
    BasketWorld world;
    b2Body* rim = world.createRim({480, 300}, 2);
    b2Body* ball = world.createBall({480, 330}, 30, 0.01f);
    // Without gravity the ball stays 30 above the rim, less than the two radii together (30 + 2),
    // so only the group decides whether they collide.
    ball->SetGravityScale(0);
    world.advance(1.0f / 60);
    EXPECT_TRUE(world.contacts().contacts().empty()) << "the passing group never collides";

    BasketWorld::setGroup(ball, BasketWorld::kSolidGroup);
    BasketWorld::setGroup(rim, BasketWorld::kSolidGroup);
    world.advance(1.0f / 60);
    ASSERT_EQ(world.contacts().contacts().size(), 1u);
    EXPECT_TRUE(world.contacts().touching(BasketWorld::fixtureOf(rim), BasketWorld::fixtureOf(ball)));
    EXPECT_TRUE(world.contacts().touching(BasketWorld::fixtureOf(ball), BasketWorld::fixtureOf(rim)));

    world.drop(ball);
    EXPECT_TRUE(world.contacts().contacts().empty()) << "a destroyed body's contacts end";
}

TEST(BasketWorld, AGrabNeedsAPointInsideTheBallAndALetGoFreesItsTurn) {
    BasketWorld world;
    world.createWalls(960, 800);
    b2Body* ball = world.createBall({480, 100}, 30, 0.01f);
    EXPECT_FALSE(world.grab(ball, {480 + 31, 100}));
    EXPECT_FALSE(world.isHolding());
    // The offset (20, 10) is about 22 long, inside the radius of 30.
    ASSERT_TRUE(world.grab(ball, {480 + 20, 110}));
    EXPECT_TRUE(ball->IsFixedRotation());
    EXPECT_EQ(ball->GetAngularDamping(), 0);
    EXPECT_FLOAT_EQ(BasketWorld::positionOf(ball).x, 500) << "the ball comes to the finger";
    EXPECT_FALSE(world.grab(ball, {500, 110})) << "one drag at a time";

    for (int i = 1; i <= 6; ++i) {
        world.dragTo({500, 110 + 20.0f * i});
        world.advance(1.0f / 60);
    }
    world.letGo();
    EXPECT_FALSE(world.isHolding());
    EXPECT_FALSE(ball->IsFixedRotation());
    EXPECT_EQ(ball->GetAngularDamping(), 0.5f);
    EXPECT_GT(ball->GetLinearVelocity().y, 10) << "the ball keeps the joint's speed";
}

}  // namespace
