#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/b2_math.h>

#include "games/basketball/MyContactListener.h"
#include "platform/base/Geometry.h"

class b2Body;
class b2Fixture;
class b2MouseJoint;
class b2World;
namespace platform {
class Node;
}

// The basketball's physics world and the glue between its bodies and the sprites they carry. The
// scene speaks points; the world works in metres, 32 points to the metre. The world advances in
// fixed steps of 1/60 s whatever the frame's length, so that the same touches give the same throws
// on every machine and at every frame rate.
class BasketWorld {
public:
    static constexpr float kPointsPerMetre = 32;
    static constexpr float kStepSeconds = 1.0f / 60;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    // A long frame (the app coming back from the background) runs at most this many steps: the
    // world slows down instead of spending ever longer catching up.
    static constexpr int kMaxStepsPerFrame = 4;
    // Collision groups: fixtures sharing a negative group never collide, a positive one always.
    static constexpr std::int16_t kPassingGroup = -1;
    static constexpr std::int16_t kSolidGroup = 1;

    BasketWorld();
    ~BasketWorld();
    BasketWorld(const BasketWorld&) = delete;
    BasketWorld& operator=(const BasketWorld&) = delete;

    static b2Vec2 toMetres(platform::Vec2 points) {
        return {points.x / kPointsPerMetre, points.y / kPointsPerMetre};
    }
    static platform::Vec2 toPoints(b2Vec2 metres) {
        return {metres.x * kPointsPerMetre, metres.y * kPointsPerMetre};
    }
    // A body's angle as a sprite's clockwise rotation in degrees.
    static float toRotation(float radians) { return -(radians * 57.29578f); }

    // [SECTION] Bodies (points)
    // The ceiling at `ceiling` from x = 1 to `right`, the left wall at x = 1 and the right wall at
    // `right`, both from the ceiling down to 0; no floor.
    b2Body* createWalls(float right, float ceiling);
    // The short edge the waiting ball lies on.
    b2Body* createBallRest(platform::Vec2 from, platform::Vec2 to);
    void destroyBallRest();
    b2Body* ballRest() const { return ballRest_; }
    b2Body* walls() const { return walls_; }
    // A ball: dynamic, a bullet, in the passing group.
    b2Body* createBall(platform::Vec2 at, float radius, float angularDamping);
    // One rim of a hoop: kinematic, a small circle in the passing group.
    b2Body* createRim(platform::Vec2 at, float radius);
    void destroyBody(b2Body* body);
    // The first fixture of a body (every body here has one, the walls three).
    static b2Fixture* fixtureOf(b2Body* body);
    static void setGroup(b2Body* body, std::int16_t group);
    static std::int16_t groupOf(b2Body* body);
    // The body passes through everything from now on (a finished ball falling out of the world).
    static void letFall(b2Body* body);
    static platform::Vec2 positionOf(const b2Body* body);
    static void setVelocity(b2Body* body, b2Vec2 metresPerSecond);

    // [SECTION] Sprites carried by bodies
    // The sprite follows the body every syncSprites; its rotation too when `withRotation`.
    void carry(b2Body* body, platform::Node* sprite, bool withRotation);
    void syncSprites() const;
    // Removes the body and forgets its sprite (the caller removes the sprite from the scene).
    void drop(b2Body* body);

    // [SECTION] Stepping
    // Runs the fixed steps that the frame's time covers; the number of steps run.
    int advance(float dt);

    // [SECTION] Dragging
    // When the point lies inside the ball's fixture: the ball moves to the point, keeping its angle,
    // and a mouse joint from the walls starts pulling it there; the ball stops turning. True then.
    bool grab(b2Body* ball, platform::Vec2 point);
    void dragTo(platform::Vec2 point);
    // Ends the drag: the joint goes, the ball keeps the velocity the joint gave it and may turn.
    void letGo();
    bool isHolding() const { return joint_ != nullptr; }
    b2MouseJoint* mouseJoint() const { return joint_; }

    b2World& world() { return *world_; }
    const MyContactListener& contacts() const { return *listener_; }

private:
    struct Carried {
        b2Body* body;
        platform::Node* sprite;
        bool withRotation;
    };

    std::unique_ptr<MyContactListener> listener_;
    std::unique_ptr<b2World> world_;
    b2Body* walls_ = nullptr;
    b2Body* ballRest_ = nullptr;
    b2MouseJoint* joint_ = nullptr;
    std::vector<Carried> carried_;
    double unstepped_ = 0;
};
