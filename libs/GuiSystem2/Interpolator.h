/*
 * Holds the parameters of a curve and offers ready-made presets that share the ends 0 and 1.
 */
#pragma once

// An easing preset: a Hermite curve with its end points and tangent settings.
class Interpolator {
public:
    // Both ends are 0 by default, so a default-constructed preset needs its ends set.
    float from = 0.f;
    float to = 0.f;
    float before = 0.5f;
    float after = 0.5f;
    float tension = 0.f;
    float bias = 0.f;

    Interpolator() = default;
    Interpolator(float from, float to, float before, float after, float tension, float bias)
        : from(from), to(to), before(before), after(after), tension(tension), bias(bias) {}

    float Interpolate(float t) const;

    // The presets differ only in the outer points: Ease has them equal to the ends, EaseIn both at
    // 0, EaseOut both at 1.
    static Interpolator Ease() { return Interpolator(0, 1, 0, 1, 0, 0); }
    static Interpolator EaseIn() { return Interpolator(0, 1, 0, 0, 0, 0); }
    static Interpolator EaseOut() { return Interpolator(0, 1, 1, 1, 0, 0); }
};
