#pragma once

namespace platform::ease {

// Easing curves: progress t in [0, 1] to eased progress. Every curve gives exactly 0 at t = 0 and
// exactly 1 at t = 1; "in" curves start slowly, "out" curves end slowly, "in-out" do both.
float rateIn(float t, float rate);          // t^rate
float rateOut(float t, float rate);         // t^(1/rate)
float rateInOut(float t, float rate);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
// Back: in pulls slightly below 0 first, out overshoots above 1 before settling.
float backIn(float t);
float backOut(float t);
float backInOut(float t);
// Elastic: a decaying spring oscillation; period in units of the whole duration (0.3 by default).
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
// Bounce: out drops to 1 and bounces back up ever less, staying within [0, 1].
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

inline constexpr float kDefaultElasticPeriod = 0.3f;

} // namespace platform::ease
