/*
 * Wraps a Box2D world so that callers mostly work in points while the simulation runs in metres.
 * Each frame, advance runs whole fixed steps and syncSprites then copies body positions to the
 * sprites registered with carry. The class remembers the walls, the ball rest and the one drag
 * joint, and its destroy methods clear the rest and joint pointers when those objects go.
 * createWalls must come before grab, which anchors the joint to the walls. A carried body should
 * be removed with drop, so that no sprite entry outlives it.
 */
#include "games/basketball/BasketWorld.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/scene/Node.h"

namespace {

constexpr float kGravity = -50;
constexpr float kBallDensity = 1, kBallFriction = 0.2f, kBallRestitution = 0.3f;
constexpr float kRimDensity = 1, kRimFriction = 0.3f, kRimRestitution = 0;
constexpr float kRimAngularDamping = 0.01f;
constexpr float kWallDensity = 2;
constexpr float kJointMaxForce = 10000, kJointFrequency = 100, kJointDampingRatio = 0.1f;
constexpr float kThrownAngularDamping = 0.5f;

// Tolerance of the step count: a frame of exactly 1/60 s runs one step, not sometimes none.
constexpr double kStepTolerance = 1e-6;

b2EdgeShape edge(platform::Vec2 from, platform::Vec2 to) {
    b2EdgeShape shape;
    // A two-sided edge collides from either side, so the order of the end points does not matter.
    shape.SetTwoSided(BasketWorld::toMetres(from), BasketWorld::toMetres(to));
    return shape;
}

// Edge end points are given in points from the body's origin at (1, 1) reference units; the
// origin is a fraction of a metre and the edges are placed relative to it.
b2Body* staticBodyAtOrigin(b2World& world) {
    b2BodyDef def;
    def.position = BasketWorld::toMetres({1, 1});
    return world.CreateBody(&def);
}

void addEdge(b2Body* body, platform::Vec2 from, platform::Vec2 to, float density) {
    // Box2D wants vertices relative to the body, so the origin is subtracted in metres; the result
    // goes back to points because edge converts its input again.
    const b2Vec2 origin = body->GetPosition();
    b2EdgeShape shape = edge(BasketWorld::toPoints(BasketWorld::toMetres(from) - origin),
                             BasketWorld::toPoints(BasketWorld::toMetres(to) - origin));
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = density;
    // CreateFixture clones the shape, so the local one may go out of scope afterwards.
    body->CreateFixture(&fixture);
}

b2Body* circleBody(b2World& world, b2BodyType type, platform::Vec2 at, float radius,
                   const b2FixtureDef& look) {
    b2BodyDef def;
    def.type = type;
    // Bullet extends continuous collision to pairs of dynamic bodies, so two fast balls do not
    // skip through each other within a step.
    def.bullet = true;
    def.awake = true;
    def.linearDamping = 0;
    def.position = BasketWorld::toMetres(at);
    b2Body* body = world.CreateBody(&def);
    b2CircleShape shape;
    shape.m_radius = radius / BasketWorld::kPointsPerMetre;
    b2FixtureDef fixture = look;
    fixture.shape = &shape;
    // Set after copying the look, so every circle starts in this group whatever the caller's
    // filter held; setGroup changes it later.
    fixture.filter.groupIndex = BasketWorld::kPassingGroup;
    body->CreateFixture(&fixture);
    return body;
}

}  // namespace

BasketWorld::BasketWorld()
    : listener_(std::make_unique<MyContactListener>()),
      world_(std::make_unique<b2World>(b2Vec2(0, kGravity))) {
    // Box2D keeps only a raw pointer to the listener and does not own it.
    world_->SetContactListener(listener_.get());
}

// The world goes first (members are destroyed in reverse order): it must never call a listener
// that is already gone.
BasketWorld::~BasketWorld() = default;

// [SECTION] Bodies

b2Body* BasketWorld::createWalls(float right, float ceiling) {
    // Only a ceiling and two sides are built. There is no floor, so a ball can leave through the
    // bottom.
    walls_ = staticBodyAtOrigin(*world_);
    addEdge(walls_, {1, ceiling}, {right, ceiling}, kWallDensity);
    addEdge(walls_, {1, ceiling}, {1, 0}, 0);
    addEdge(walls_, {right, ceiling}, {right, 0}, 0);
    return walls_;
}

b2Body* BasketWorld::createBallRest(platform::Vec2 from, platform::Vec2 to) {
    // Removes the previous rest first, so at most one created here exists at a time.
    destroyBallRest();
    ballRest_ = staticBodyAtOrigin(*world_);
    addEdge(ballRest_, from, to, 0);
    return ballRest_;
}

void BasketWorld::destroyBallRest() {
    if (!ballRest_) return;
    world_->DestroyBody(ballRest_);
    ballRest_ = nullptr;
}

b2Body* BasketWorld::createBall(platform::Vec2 at, float radius, float angularDamping) {
    b2FixtureDef look;
    look.density = kBallDensity;
    look.friction = kBallFriction;
    look.restitution = kBallRestitution;
    b2Body* ball = circleBody(*world_, b2_dynamicBody, at, radius, look);
    ball->SetAngularDamping(angularDamping);
    return ball;
}

b2Body* BasketWorld::createRim(platform::Vec2 at, float radius) {
    b2FixtureDef look;
    look.density = kRimDensity;
    look.friction = kRimFriction;
    look.restitution = kRimRestitution;
    // A kinematic body moves only by the velocity it is given; gravity and ball hits do not push
    // it.
    b2Body* rim = circleBody(*world_, b2_kinematicBody, at, radius, look);
    rim->SetAngularDamping(kRimAngularDamping);
    return rim;
}

void BasketWorld::destroyBody(b2Body* body) {
    if (!body) return;
    // Box2D destroys a body's joints along with it, so the drag joint must be forgotten here or
    // letGo would use a freed pointer.
    if (joint_ && (joint_->GetBodyA() == body || joint_->GetBodyB() == body)) joint_ = nullptr;
    if (body == ballRest_) ballRest_ = nullptr;
    world_->DestroyBody(body);
}

// Returning null for a null body lets setGroup and letFall skip their loops and groupOf answer 0.
b2Fixture* BasketWorld::fixtureOf(b2Body* body) { return body ? body->GetFixtureList() : nullptr; }

void BasketWorld::setGroup(b2Body* body, std::int16_t group) {
    for (b2Fixture* fixture = fixtureOf(body); fixture; fixture = fixture->GetNext()) {
        b2Filter filter = fixture->GetFilterData();
        filter.groupIndex = group;
        // The filter is edited as a copy and set again, because SetFilterData is what makes Box2D
        // re-examine existing contacts.
        fixture->SetFilterData(filter);
    }
}

std::int16_t BasketWorld::groupOf(b2Body* body) {
    const b2Fixture* fixture = fixtureOf(body);
    return fixture ? fixture->GetFilterData().groupIndex : 0;
}

void BasketWorld::letFall(b2Body* body) {
    for (b2Fixture* fixture = fixtureOf(body); fixture; fixture = fixture->GetNext()) {
        b2Filter filter = fixture->GetFilterData();
        // An empty mask rejects contacts, except with a fixture sharing the same positive group
        // index, which Box2D checks before masks.
        filter.maskBits = 0;
        fixture->SetFilterData(filter);
    }
}

platform::Vec2 BasketWorld::positionOf(const b2Body* body) { return toPoints(body->GetPosition()); }

void BasketWorld::setVelocity(b2Body* body, b2Vec2 metresPerSecond) {
    body->SetLinearVelocity(metresPerSecond);
}

// [SECTION] Sprites carried by bodies

void BasketWorld::carry(b2Body* body, platform::Node* sprite, bool withRotation) {
    // Both pointers are stored without ownership, so the sprite must stay alive for as long as its
    // entry does.
    if (body && sprite) carried_.push_back({body, sprite, withRotation});
}

// Call after advance, or the sprites show the positions from before the step.
void BasketWorld::syncSprites() const {
    for (const Carried& item : carried_) {
        const platform::Vec2 at = positionOf(item.body);
        item.sprite->setPosition(at.x, at.y);
        if (item.withRotation) item.sprite->setRotation(toRotation(item.body->GetAngle()));
    }
}

void BasketWorld::drop(b2Body* body) {
    // The entries go before the body, so syncSprites never reads a destroyed one.
    std::erase_if(carried_, [body](const Carried& item) { return item.body == body; });
    destroyBody(body);
}

// [SECTION] Stepping

int BasketWorld::advance(float dt) {
    // Negative frame times count as zero. A frame of 0.025 seconds runs one step of 1/60 and, if
    // the cap is not reached, keeps about 0.0083 for the next frame.
    unstepped_ += std::max(0.0f, dt);
    int steps = 0;
    while (unstepped_ + kStepTolerance >= kStepSeconds && steps < kMaxStepsPerFrame) {
        // The world is locked during Step, so contact callbacks must not create or destroy bodies.
        world_->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
        // The tolerance can take this slightly below zero, which the reset after the loop clears.
        unstepped_ -= kStepSeconds;
        ++steps;
    }
    // Time the cap left over is dropped, not carried into the next frames.
    if (steps == kMaxStepsPerFrame || unstepped_ < 0) unstepped_ = 0;
    // Zero means the frame was too short for a step and no body moved.
    return steps;
}

// [SECTION] Dragging

bool BasketWorld::grab(b2Body* ball, platform::Vec2 point) {
    // Only one drag can run at a time; a second grab is refused until letGo.
    if (!ball || !walls_ || joint_) return false;
    const b2Vec2 target = toMetres(point);
    b2Fixture* fixture = fixtureOf(ball);
    // The hit test comes before the ball is moved, so a touch outside it changes nothing.
    if (!fixture || !fixture->TestPoint(target)) return false;
    // Centres the ball on the touch before the joint exists. The joint takes its anchor from the
    // ball's position at creation, so the ball is then pulled by its centre.
    ball->SetTransform(target, ball->GetAngle());
    b2MouseJointDef def;
    def.bodyA = walls_;
    def.bodyB = ball;
    // Box2D turns off contacts between joined bodies by default; without this the dragged ball
    // would pass through the walls.
    def.collideConnected = true;
    def.target = target;
    def.maxForce = kJointMaxForce;
    // Turns frequency and damping ratio into stiffness and damping from the bodies' masses. The
    // walls are static and have none, so the ball's mass decides.
    b2LinearStiffness(def.stiffness, def.damping, kJointFrequency, kJointDampingRatio, walls_, ball);
    joint_ = static_cast<b2MouseJoint*>(world_->CreateJoint(&def));
    // Stops the ball from spinning while held; letGo turns rotation back on.
    ball->SetFixedRotation(true);
    ball->SetAngularDamping(0);
    return true;
}

void BasketWorld::dragTo(platform::Vec2 point) {
    if (joint_) joint_->SetTarget(toMetres(point));
}

void BasketWorld::letGo() {
    if (!joint_) return;
    // The ball is read from the joint first, because the joint is gone after the next call.
    b2Body* ball = joint_->GetBodyB();
    world_->DestroyJoint(joint_);
    joint_ = nullptr;
    ball->SetFixedRotation(false);
    // Linear velocity is untouched, so the ball flies on at its drag speed. The angular damping
    // becomes 0.5, not the value given to createBall.
    ball->SetAngularDamping(kThrownAngularDamping);
}
