#pragma once
#include "libs/GuiSystem2/Vector2.h"

// Uniform fractions for visual variety, from the 48-bit random source.
class MathHelper {
public:
    // The one single-precision pi of the game and its widgets.
    static constexpr float Pi = 3.14159265358979f;

    // [0, 1]: the largest draws round up to exactly 1 in single precision.
    static float Random();
    static float Random(float a, float b);
    // x is drawn first.
    static Vector2 Random(const Vector2& a, const Vector2& b);
};
