/*
 * Computes easing values without any state, from a progress that is used as given and not clamped;
 * the elastic curves and the shake multiply an exponential by a sine.
 */
#include "libs/GuiSystem2/TransitionHelper.h"

#include <cmath>

namespace {
const float kTwoPi = 6.2831855f;
const double kPiDouble = 3.141592653589793;
const double kTwoPiDouble = 6.283185307179586;
const float kPeriod = 0.3f;
} // namespace

float TransitionHelper::HermiteInterpolate(float t, float from, float to, float before, float after, float tension,
                                           float bias) {
    const float t2 = t * t, t3 = t2 * t;
    // A tension of 1 makes k zero, so both tangents vanish and the curve leaves and arrives flat.
    const float k = (1.f - tension) * 0.5f;
    const float m0 = (from - before) * (1.f + bias) * k + (to - from) * (1.f - bias) * k;
    const float m1 = (to - from) * (1.f + bias) * k + (after - to) * (1.f - bias) * k;
    return (2.f * t3 - 3.f * t2 + 1.f) * from + (t3 - 2.f * t2 + t) * m0 + (t3 - t2) * m1 + (-2.f * t3 + 3.f * t2) * to;
}

float TransitionHelper::punch(float amplitude, float t) {
    // The formula alone would still leave about 0.0008 of the amplitude at t = 1.
    if (t == 0.f || t == 1.f) return 0.f;
    return amplitude * std::pow(2.f, -10.f * t) * std::sin(t * kTwoPi / kPeriod);
}

float TransitionHelper::easeOutElastic(float from, float to, float t) {
    if (t == 0.f) return from;
    if (t == 1.f) return to;
    const float c = to - from;
    // The shift of 0.075 is a quarter period: the sine starts at -1, which cancels c and leaves
    // `from`.
    return c * std::pow(2.f, -10.f * t) * std::sin((t - 0.075f) * kTwoPi / kPeriod) + c + from;
}

float TransitionHelper::easeInElastic(float from, float to, float t) {
    if (t == 0.f) return from;
    if (t == 1.f) return to;
    const float c = to - from;
    const float s = t - 1.f;
    return from - c * std::pow(2.f, 10.f * s) * std::sin((s - 0.075f) * kTwoPi / kPeriod);
}

float TransitionHelper::CalcAngle(float a, float b) {
    // From a = 3 to b = -3 the difference -6 wraps to about 0.283, the short way round.
    double d = static_cast<double>(b) - static_cast<double>(a);
    if (d >= kPiDouble)
        d -= kTwoPiDouble;
    else if (d <= -kPiDouble)
        d += kTwoPiDouble;
    return static_cast<float>(d);
}
