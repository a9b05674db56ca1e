#pragma once

#include "platform/base/Geometry.h"

namespace platform {
class Node;
}
class TiqImage;

// One of the teddy attack's nine chimneys: where it stands, the object it has up (and that object's
// bubble), its flags, and the four effect sprites that play where its objects are hit. The sprites
// are children of the game layer; this only keeps their handles.
class Teddy_AttackChimney {
public:
    // Where the effect sprites wait, in reference units.
    static constexpr float kOffScreen = 10000;
    // How far an object rises above its chimney and sinks below it, in reference units.
    static constexpr float kRise = 100;

    Teddy_AttackChimney() = default;
    // The chimney at a reference point; its objects go in at objectZ and their bubbles at bubbleZ.
    // Adds the four effect sprites to the layer at `scale`.
    Teddy_AttackChimney(platform::Node* layer, platform::Vec2 point, int objectZ, int bubbleZ, float scale);

    platform::Vec2 point() const { return point_; }
    int objectZ() const { return objectZ_; }
    int bubbleZ() const { return bubbleZ_; }

    // [SECTION] The object up and its bubble (owned by the layer)
    TiqImage* object = nullptr;
    TiqImage* bubble = nullptr;
    bool out = false;      // an object is up and can be hit
    bool covered = false;  // its bubble is still whole
    bool picked = false;   // chosen by the current draw of chimneys
    // A throw is due or its object is in flight; the chimney counts as one of those working at once.
    bool working = false;

    // Removes the bubble from the layer, if there is one.
    void dropBubble();

    // [SECTION] Effects at a point of the layer (points); each restarts its sprite there
    // "Tap_Blast_1_Anim.png" to "_7_", twice, 0.05 s a frame.
    void playTapBurst(platform::Vec2 at);
    // "Blast_1_Anim.png" to "Blast_13_Anim.png", 0.1 s a frame.
    void playBombBlast(platform::Vec2 at);
    // "Bubble_Cover1_Blast.png" to "Bubble_Cover9_Blast.png", 0.1 s a frame, in white.
    void playBubbleBurst(platform::Vec2 at);
    // What the clock pop shows next: "Time_Plus.png" or "Time_Minus.png".
    void showClockPicture(const char* picture);
    // The clock pop fades in, rises by the points and fades out, 0.3 s each.
    void playClockPop(platform::Vec2 at, float riseInPoints);

    TiqImage* tapBurst() const { return tapBurst_; }
    TiqImage* bombBlast() const { return bombBlast_; }
    TiqImage* bubbleBurst() const { return bubbleBurst_; }
    TiqImage* clockPop() const { return clockPop_; }

private:
    platform::Vec2 point_;
    int objectZ_ = 0;
    int bubbleZ_ = 0;
    TiqImage* bubbleBurst_ = nullptr;
    TiqImage* tapBurst_ = nullptr;
    TiqImage* clockPop_ = nullptr;
    TiqImage* bombBlast_ = nullptr;
};
