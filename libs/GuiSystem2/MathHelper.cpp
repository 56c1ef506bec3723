/*
 * Scales raw random draws to fractions, then to ranges and vectors.
 */
#include "libs/GuiSystem2/MathHelper.h"

#include "runtime/system/Random.h"

float MathHelper::Random() { return static_cast<float>(sys::Random::next48()) / 2147483648.0f; }

// A fraction of 0.25 between 2 and 6 gives 3.
float MathHelper::Random(float a, float b) { return (b - a) * Random() + a; }

Vector2 MathHelper::Random(const Vector2& a, const Vector2& b) {
    const float x = Random(a.x, b.x);
    const float y = Random(a.y, b.y);
    return Vector2(x, y);
}
