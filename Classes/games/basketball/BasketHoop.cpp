/*
 * Moves one hoop and decides when a ball has gone through it. The rims are physics bodies and
 * lead; the sensors are plain images, so placeSensors must run again after the rims move and
 * before followBall tests them. Scoring runs through two flags, upperArmed_ and passedUpper_,
 * which only rearm restores to their starting state. Both rims must be set before any method that
 * reads or moves them, while missing nets and sensors are tolerated.
 */
#include "games/basketball/BasketHoop.h"

#include <array>

#include <box2d/b2_body.h>

#include "games/basketball/BasketWorld.h"
#include "toolkit/TiqActions.h"
#include "toolkit/TiqImage.h"
#include "toolkit/TiqSequence.h"

namespace {

constexpr std::array<BasketHoop::Look, 3> kHoops = {{
    {659, 3, -3},
    {509, 2, +2},
    {359, 4, -4},
}};

constexpr float kSensorOffsetX = 60, kSensorOffsetY = 60;
constexpr float kBounceSeconds = 0.2f, kBounceStretch = 1.1f;
constexpr float kWobbleSeconds = 0.05f, kWobbleDegrees = 1;
constexpr unsigned kWobbleShakes = 3;

}  // namespace

// The index is not checked and must be 0, 1 or 2.
BasketHoop::Look BasketHoop::look(int index) { return kHoops[static_cast<std::size_t>(index)]; }

// [SECTION] Per frame

void BasketHoop::placeSensors(float u, float v) const {
    const platform::Vec2 rim = BasketWorld::positionOf(leftRim);
    if (lowerSensor) lowerSensor->setPosition(rim.x + kSensorOffsetX * u, rim.y - kSensorOffsetY * v);
    if (upperSensor) upperSensor->setPosition(rim.x + kSensorOffsetX * u, rim.y + kSensorOffsetY * v);
}

void BasketHoop::slide(float leftLimit, float rightLimit) const {
    if (!sliding_) return;
    // The direction is set from the side that was passed, not flipped, so repeated calls while a
    // rim is still outside keep the hoop heading inwards.
    if (BasketWorld::positionOf(rightRim).x > rightLimit)
        setVelocity(-look_.speed);
    else if (BasketWorld::positionOf(leftRim).x < leftLimit)
        setVelocity(look_.speed);
}

bool BasketHoop::followBall(const platform::Rect& ball, bool fallingFromAbove) {
    if (!upperSensor || !lowerSensor) return false;
    // Disarming at the first touch makes the upper sensor count once, however many frames the ball
    // overlaps it.
    if (upperArmed_ && fallingFromAbove && ball.intersectsRect(upperSensor->boundingBox())) {
        upperArmed_ = false;
        passedUpper_ = true;
    }
    // This runs in the same call as the upper test, so a ball overlapping both sensors scores at
    // once. Falling is not required here.
    if (!passedUpper_ || !ball.intersectsRect(lowerSensor->boundingBox())) return false;
    // upperArmed_ stays false, so the same ball cannot score again before rearm.
    passedUpper_ = false;
    return true;
}

// [SECTION] A goal

bool BasketHoop::startSliding() {
    if (sliding_) return false;
    sliding_ = true;
    // Uses the signed first speed; from then on slide picks the sign.
    setVelocity(look_.firstSpeed);
    return true;
}

void BasketHoop::bounceNet(float u, float v) const {
    if (!frontNet) return;
    frontNet->applyAction(
        TiqSequence::applySequence(TiqScaleTo::applyScale(kBounceSeconds, u, kBounceStretch * v),
                                   TiqScaleTo::applyScale(kBounceSeconds, u, v), nullptr));
}

// Three shakes of 0.1 seconds and a final 0.05 back to zero make 0.35 seconds.
void BasketHoop::wobble() const {
    if (!frontNet || isWobbling()) return;
    platform::ActionInterval* shake =
        TiqSequence::applySequence(TiqRotateTo::applyRotate(kWobbleSeconds, -kWobbleDegrees),
                                   TiqRotateTo::applyRotate(kWobbleSeconds, kWobbleDegrees), nullptr);
    // Ends upright: the net's rotation is its own, nothing else puts it back.
    platform::ActionInterval* wobble = TiqSequence::applySequence(
        TiqRepeat::applyRepeat(shake, kWobbleShakes), TiqRotateTo::applyRotate(kWobbleSeconds, 0), nullptr);
    // The tag goes on the outer action, so isWobbling stays true until the net is upright again.
    wobble->setTag(kWobbleTag);
    frontNet->applyAction(wobble);
}

bool BasketHoop::isWobbling() const { return frontNet && frontNet->actionByTag(kWobbleTag) != nullptr; }

void BasketHoop::rearm() {
    upperArmed_ = true;
    passedUpper_ = false;
}

float BasketHoop::rimHeight() const { return BasketWorld::positionOf(rightRim).y; }

// Both rims get the same velocity, which keeps the gap between them constant; zero vertical speed
// keeps their height.
void BasketHoop::setVelocity(float metresPerSecond) const {
    BasketWorld::setVelocity(leftRim, {metresPerSecond, 0});
    BasketWorld::setVelocity(rightRim, {metresPerSecond, 0});
}
