#pragma once

// Easing curves over a progress t from 0 to 1.
class TransitionHelper {
public:
    // Cubic Hermite from `from` (t = 0) to `to` (t = 1), tangents from the outer points before and after.
    static float HermiteInterpolate(float t, float from, float to, float before, float after, float tension,
                                    float bias);
    // A decaying shake; exactly 0 at t = 0 and t = 1.
    static float punch(float amplitude, float t);
    static float easeOutElastic(float from, float to, float t);
    static float easeInElastic(float from, float to, float t);
    // b - a brought into (-pi, pi) by one wrap.
    static float CalcAngle(float a, float b);
};
