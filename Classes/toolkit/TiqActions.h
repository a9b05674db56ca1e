#pragma once

// The toolkit's small action factories: one class per platform action kind, each with one static
// factory returning a new autoreleased action for the caller to run on a node. Durations are seconds,
// positions points in the parent's space, angles degrees clockwise, opacity 0-255.
// Sequences and spawns: TiqSequence.h, TiqSpawn.h; call-backs: TiqCallFunc.h; easing: TiqEases.h.

#include "platform/actions/ActionInterval.h"

class TiqMoveTo {
public:
    static platform::ActionInterval* applyMove(float duration, float x, float y);
};

class TiqMoveBy {
public:
    static platform::ActionInterval* applyMove(float duration, float dx, float dy);
};

class TiqScaleTo {
public:
    static platform::ActionInterval* applyScale(float duration, float scale);
    static platform::ActionInterval* applyScale(float duration, float scaleX, float scaleY);
};

class TiqScaleBy {
public:
    static platform::ActionInterval* applyScale(float duration, float factor);
    static platform::ActionInterval* applyScale(float duration, float factorX, float factorY);
};

class TiqRotateBy {
public:
    static platform::ActionInterval* applyRotate(float duration, float degrees);
};

// Rotates BY the angle, relative to the rotation the node has when the action starts (not to an
// absolute angle): applyRotate(0.5, 360) gives a full turn every time it runs.
class TiqRotateTo {
public:
    static platform::ActionInterval* applyRotate(float duration, float degrees);
};

class TiqJumpTo {
public:
    static platform::ActionInterval* applyJump(float duration, float x, float y, float height, int jumps);
};

class TiqJumpBy {
public:
    static platform::ActionInterval* applyJump(float duration, float dx, float dy, float height, int jumps);
};

// Repeats the action until it is stopped; a null action gives null.
class TiqRepeatForever {
public:
    static platform::ActionInterval* applyRepeatForever(platform::ActionInterval* action);
};

// Runs the action `times` times in a row; a null action gives null.
class TiqRepeat {
public:
    static platform::ActionInterval* applyRepeat(platform::FiniteTimeAction* action, unsigned times);
};

class TiqDelayTime {
public:
    static platform::ActionInterval* applyDelayTime(float duration);
};

// Fade to opacity 255.
class TiqFadeIn {
public:
    static platform::ActionInterval* applyFadeIn(float duration);
};

// Fade to opacity 0.
class TiqFadeOut {
public:
    static platform::ActionInterval* applyFadeOut(float duration);
};

class TiqFadeTo {
public:
    static platform::ActionInterval* applyFade(float duration, float opacity);
};

// Instantly makes the node visible.
class TiqShow {
public:
    static platform::FiniteTimeAction* create();
};

// Instantly makes the node invisible.
class TiqHide {
public:
    static platform::FiniteTimeAction* create();
};
