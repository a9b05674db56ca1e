// Hoops that slide after their first goal, the looping hoop sound, and the top net's wobble when a
// ball touches its rims.

#include <algorithm>

#include "BasketballTestSupport.h"
#include "menus/SceneLoopingEffects.h"

namespace baskettest {
namespace {

class BasketHoops : public BasketFixture {
protected:
    // Puts the waiting ball against the top hoop's left rim with the rims solid, as a falling ball
    // touching it would be.
    void pressBallOnTopRim() {
        b2Body* rim = game()->hoop(0).leftRim;
        BasketWorld::setGroup(game()->ball(), BasketWorld::kSolidGroup);
        for (int h = 0; h < 3; ++h) {
            BasketWorld::setGroup(game()->hoop(h).leftRim, BasketWorld::kSolidGroup);
            BasketWorld::setGroup(game()->hoop(h).rightRim, BasketWorld::kSolidGroup);
        }
        const float radius = game()->ball()->GetFixtureList()->GetShape()->m_radius;
        game()->ball()->SetTransform(rim->GetPosition() + b2Vec2(0, radius * 0.9f), 0);
        game()->ball()->SetGravityScale(0);
        game()->ball()->SetLinearVelocity({0, 0});
    }
};

TEST_F(BasketHoops, AHoopSlidesAfterItsFirstGoalAndTurnsBackAtTheEdges) {
    start();
    ASSERT_EQ(goalsOf({0, 16}), 1);
    const BasketHoop& lowest = game()->hoop(2);
    ASSERT_TRUE(lowest.isSliding());
    EXPECT_FLOAT_EQ(lowest.leftRim->GetLinearVelocity().x, -4);
    EXPECT_FLOAT_EQ(lowest.rightRim->GetLinearVelocity().x, -4);
    for (int h : {0, 1}) EXPECT_FLOAT_EQ(game()->hoop(h).leftRim->GetLinearVelocity().x, 0) << "hoop " << h;

    float leftmost = 1024, rightmost = 0;
    bool turnedRight = false, turnedLeft = false;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        stage().frame();
        leftmost = std::min(leftmost, rimX(2, false));
        rightmost = std::max(rightmost, rimX(2, true));
        const float velocity = lowest.leftRim->GetLinearVelocity().x;
        turnedRight |= velocity > 0;
        turnedLeft |= turnedRight && velocity < 0;
        EXPECT_FLOAT_EQ(lowest.rightRim->GetLinearVelocity().x, velocity) << "the rims move together";
    }
    EXPECT_TRUE(turnedRight && turnedLeft);
    EXPECT_NEAR(leftmost, 10, 5);
    EXPECT_NEAR(rightmost, 1015, 5);
    EXPECT_NEAR(rimX(2, true) - rimX(2, false), 120, 0.01) << "the hoop keeps its width";
    // The nets ride on their rims.
    EXPECT_NEAR(reference(lowest.backNet->position()).x, rimX(2, false), 0.01);
    EXPECT_NEAR(reference(lowest.frontNet->position()).x, rimX(2, true), 0.01);
}

TEST_F(BasketHoops, TheHoopSoundLoopsOnceFromTheFirstSlideAndEndsWithTheMatch) {
    start();
    ASSERT_EQ(goalsOf({0, 16}), 1);
    ASSERT_EQ(goalsOf({0, 24}), 1) << "the sliding lowest hoop is missed, the middle one scores";
    EXPECT_TRUE(game()->hoop(1).isSliding());
    const auto loops = apptest::eventsWhere(stage(), "effect", "file", "basket movements.ogg");
    ASSERT_EQ(loops.size(), 1u) << "one loop for all the hoops";
    EXPECT_TRUE(loops[0].value("loop", false));

    ASSERT_TRUE(waitForMatchEnd());
    EXPECT_EQ(apptest::eventsWhere(stage(), "effect-stop", "id", loops[0]["id"]).size(), 1u)
        << "the loop stops when the match ends";
    EXPECT_TRUE(SceneLoopingEffects::of(game())->playing().empty());
}

TEST_F(BasketHoops, LeavingAndReplayingNeverLeavesTheHoopLoopPlaying) {
    start();
    ASSERT_EQ(goalsOf({0, 16}), 1);
    const auto loops = apptest::eventsWhere(stage(), "effect", "file", "basket movements.ogg");
    ASSERT_EQ(loops.size(), 1u);
    game()->fun_btnreplayAction(nullptr);
    stage().frames(2);
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(apptest::eventsWhere(stage(), "effect-stop", "id", loops[0]["id"]).size(), 1u);
}

TEST_F(BasketHoops, EveryBallTouchingTheTopRimsWobblesTheTopNetWhateverTheFixtureOrder) {
    start();
    // The first ball was made before the rims, later ones after them: the world names the first
    // ball's fixture first in a contact and later balls' second.
    struct Case {
        const char* ball;
        bool ballFirst;
    };
    for (const Case c : {Case{"the first ball", true}, Case{"a later ball", false}}) {
        SCOPED_TRACE(c.ball);
        if (!c.ballFirst) {
            // The first ball was moved out of the world: the next ball comes as after any throw.
            game()->fun_generateBall(0);
        }
        pressBallOnTopRim();
        stage().frame();
        const b2Fixture* ball = game()->ball()->GetFixtureList();
        const auto& contacts = game()->physics().contacts().contacts();
        const auto touching = std::find_if(contacts.begin(), contacts.end(), [&](const MyContact& contact) {
            return contact.joins(ball, game()->hoop(0).leftRim->GetFixtureList());
        });
        ASSERT_NE(touching, contacts.end()) << "the ball touches the rim";
        EXPECT_EQ(touching->fixtureA == ball, c.ballFirst);

        TiqImage* net = game()->hoop(0).frontNet;
        EXPECT_TRUE(game()->hoop(0).isWobbling());
        stage().frames(2);
        EXPECT_NE(net->rotation(), 0) << "the frame's sync leaves the net's turn alone";
        // Still touching: the wobble runs on, it is not started again every frame.
        EXPECT_EQ(net->numberOfRunningActions(), 1u);
        // Parted: the wobble ends upright.
        game()->ball()->SetTransform({-100, -100}, 0);
        stage().advance(0.5f);
        EXPECT_FALSE(game()->hoop(0).isWobbling());
        EXPECT_EQ(net->rotation(), 0);
        for (int h : {1, 2})
            EXPECT_EQ(game()->hoop(h).frontNet->numberOfRunningActions(), 0u) << "only the top net";
        // Back to the game's own cycle.
        game()->ball()->SetGravityScale(1);
    }
}

}  // namespace
}  // namespace baskettest
