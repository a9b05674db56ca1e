/*
 * Pure functions that map progress t in 0 to 1 to eased progress. Each public curve goes through
 * pinned, which fixes both ends, and most in-out forms are built by inOut from their one-sided
 * formula. Results may leave the range 0 to 1 in the back and elastic curves.
 */
#include "platform/actions/EaseCurves.h"

#include <cmath>
#include <numbers>

namespace platform::ease {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// How far the back curves overshoot (about 10 %).
constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve overshoots as far in each half as the one-sided curves do in total.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

// The curves are evaluated in float; their ends are pinned so an action lands exactly.
template <class Curve>
float pinned(float t, Curve curve) {
    // Some formulas miss their ends: exponentialIn would give 2^-10, about 0.001, at t = 0.
    if (t == 0) return 0;
    if (t == 1) return 1;
    return curve(t);
}

// The second half of an in-out curve mirrors the first: f(t) = 1 - g(1 - t) for t >= 0.5.
template <class Curve>
float inOut(float t, Curve in) {
    // Each half runs the whole in curve at double speed and half height: with y * y, t = 0.25
    // gives 0.25 / 2 = 0.125 and t = 0.75 gives 0.875.
    if (t < 0.5f) return in(t * 2) / 2;
    return 1 - in((1 - t) * 2) / 2;
}

// Four parabolas that meet at height 1, each later one shallower. For t = 0.5 the second applies:
// 0.5 - 1.5 / 2.75 is about -0.045, giving 0.0156 + 0.75 = 0.7656.
float bounceOutRaw(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// The quarter-period shift puts the sine at -1 when t = 1, so the result ends at 1. The period
// must not be zero; the callers replace values of zero or less.
float elasticInRaw(float t, float period) {
    float shift = period / 4;
    float s = t - 1;
    return -std::exp2(10 * s) * std::sin((s - shift) * 2 * kPi / period);
}

} // namespace

float rateIn(float t, float rate) {
    return pinned(t, [rate](float x) { return std::pow(x, rate); });
}

float rateOut(float t, float rate) {
    return pinned(t, [rate](float x) { return std::pow(x, 1 / rate); });
}

float rateInOut(float t, float rate) {
    return pinned(t, [rate](float x) { return inOut(x, [rate](float y) { return std::pow(y, rate); }); });
}

float exponentialIn(float t) {
    return pinned(t, [](float x) { return std::exp2(10 * (x - 1)); });
}

float exponentialOut(float t) {
    return pinned(t, [](float x) { return 1 - std::exp2(-10 * x); });
}

float exponentialInOut(float t) {
    return pinned(t, [](float x) { return inOut(x, [](float y) { return y == 0 ? 0 : std::exp2(10 * (y - 1)); }); });
}

float sineIn(float t) {
    return pinned(t, [](float x) { return 1 - std::cos(x * kPi / 2); });
}

float sineOut(float t) {
    return pinned(t, [](float x) { return std::sin(x * kPi / 2); });
}

float sineInOut(float t) {
    return pinned(t, [](float x) { return (1 - std::cos(x * kPi)) / 2; });
}

// Dips below 0 first: x = 0.5 gives about -0.088.
float backIn(float t) {
    return pinned(t, [](float x) { return x * x * ((kBackOvershoot + 1) * x - kBackOvershoot); });
}

float backOut(float t) {
    return pinned(t, [](float x) {
        float s = x - 1;
        return s * s * ((kBackOvershoot + 1) * s + kBackOvershoot) + 1;
    });
}

float backInOut(float t) {
    return pinned(t, [](float x) {
        return inOut(x, [](float y) { return y * y * ((kBackInOutOvershoot + 1) * y - kBackInOutOvershoot); });
    });
}

float elasticIn(float t, float period) {
    if (period <= 0) period = kDefaultElasticPeriod;
    return pinned(t, [period](float x) { return elasticInRaw(x, period); });
}

float elasticOut(float t, float period) {
    if (period <= 0) period = kDefaultElasticPeriod;
    return pinned(t, [period](float x) { return 1 - elasticInRaw(1 - x, period); });
}

float elasticInOut(float t, float period) {
    if (period <= 0) period = kDefaultElasticPeriod;
    return pinned(t, [period](float x) {
        return inOut(x, [period](float y) { return y == 0 ? 0 : elasticInRaw(y, period); });
    });
}

float bounceIn(float t) {
    return pinned(t, [](float x) { return 1 - bounceOutRaw(1 - x); });
}

float bounceOut(float t) {
    return pinned(t, [](float x) { return bounceOutRaw(x); });
}

float bounceInOut(float t) {
    return pinned(t, [](float x) { return inOut(x, [](float y) { return 1 - bounceOutRaw(1 - y); }); });
}

} // namespace platform::ease
