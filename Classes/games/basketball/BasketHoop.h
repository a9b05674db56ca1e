#pragma once

#include <box2d/b2_math.h>

#include "platform/base/Geometry.h"

class b2Body;
class TiqImage;

// One of the three hoops: two kinematic rims carrying the nets, a rail, and two hidden goal sensors
// above and below the rim line. A ball scores by meeting the upper sensor while it falls from above,
// then the lower one. The hoop stands still until its first goal and then slides for good, turning
// back at the edges of the screen.
class BasketHoop {
public:
    struct Look {
        float row;         // reference height of the rim line
        float speed;       // metres per second once sliding
        float firstSpeed;  // signed: the direction of the first slide
    };
    // The three hoops, top to bottom.
    static Look look(int index);

    // [SECTION] Parts (owned by the world and the game layer)
    b2Body* leftRim = nullptr;
    b2Body* rightRim = nullptr;
    TiqImage* rail = nullptr;
    TiqImage* backNet = nullptr;
    TiqImage* frontNet = nullptr;
    TiqImage* lowerSensor = nullptr;
    TiqImage* upperSensor = nullptr;

    void setLook(const Look& look) { look_ = look; }
    const Look& look() const { return look_; }

    // [SECTION] Per frame (points, with the layout's scales)
    // Sensors 60 units above and below the rim line, centred between the rims.
    void placeSensors(float u, float v) const;
    // A sliding hoop turns back once a rim passes a limit.
    void slide(float leftLimit, float rightLimit) const;
    // Arms the hoop for a goal when the falling ball meets the upper sensor; true when it scores
    // (the ball then meets the lower sensor). A hoop scores once until it is armed again.
    bool followBall(const platform::Rect& ball, bool fallingFromAbove);

    // [SECTION] A goal
    // The first goal starts the slide; true when this one did.
    bool startSliding();
    void bounceNet(float u, float v) const;
    // A short shake of the front net; a shake still running is left to finish.
    void wobble() const;
    bool isWobbling() const;
    // A fresh ball may score again.
    void rearm();

    // [SECTION] State
    bool isSliding() const { return sliding_; }
    bool isUpperArmed() const { return upperArmed_; }
    bool hasPassedUpper() const { return passedUpper_; }
    // Height of the right rim, points.
    float rimHeight() const;

    static constexpr int kWobbleTag = 51;

private:
    void setVelocity(float metresPerSecond) const;

    Look look_{};
    bool upperArmed_ = true;
    bool passedUpper_ = false;
    bool sliding_ = false;
};
