#pragma once

// Easing factories: each wraps an interval action in the platform's ease of that kind. A null inner
// action gives null. The exact curves are the platform's.

#include "TiqEaseBounce.h"
#include "TiqEaseElastic.h"
#include "platform/actions/ActionInterval.h"

// Rate-based easing: accelerate, decelerate, both.
class TiqEaseIn {
public:
    static platform::ActionInterval* applyEaseIn(platform::ActionInterval* action, float rate);
};
class TiqEaseOut {
public:
    static platform::ActionInterval* applyEaseOut(platform::ActionInterval* action, float rate);
};
class TiqEaseInOut {
public:
    static platform::ActionInterval* applyEaseInOut(platform::ActionInterval* action, float rate);
};

// Back easing: overshoots backwards at the start, past the end at the end, or both.
class TiqEaseBackIn {
public:
    static platform::ActionInterval* applyAction(platform::ActionInterval* action);
};
class TiqEaseBackOut {
public:
    static platform::ActionInterval* applyAction(platform::ActionInterval* action);
};
class TiqEaseBackInOut {
public:
    static platform::ActionInterval* applyAction(platform::ActionInterval* action);
};

// Elastic easing; the period defaults to the platform's (0.3). The plain TiqEaseElastic: TiqEaseElastic.h.
class TiqEaseElasticIn {
public:
    static platform::ActionInterval* applyEaseElasticIn(platform::ActionInterval* action);
    static platform::ActionInterval* applyEaseElasticIn(platform::ActionInterval* action, float period);
};
class TiqEaseElasticOut {
public:
    static platform::ActionInterval* applyEaseElasticOut(platform::ActionInterval* action);
    static platform::ActionInterval* applyEaseElasticOut(platform::ActionInterval* action, float period);
};
class TiqEaseElasticInOut {
public:
    static platform::ActionInterval* applyEaseElasticInOut(platform::ActionInterval* action);
    static platform::ActionInterval* applyEaseElasticInOut(platform::ActionInterval* action, float period);
};

// Bounce easing. The plain TiqEaseBounce (linear timing): TiqEaseBounce.h.
class TiqEaseBounceIn {
public:
    static platform::ActionInterval* applyEaseBounceIn(platform::ActionInterval* action);
};
class TiqEaseBounceOut {
public:
    static platform::ActionInterval* applyEaseBounceOut(platform::ActionInterval* action);
};
class TiqEaseBounceInOut {
public:
    static platform::ActionInterval* applyEaseBounceInOut(platform::ActionInterval* action);
};
