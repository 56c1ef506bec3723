/*
 * Pins down the arithmetic of the two-component vector: constructors, componentwise operators,
 * length, interpolation and the unit vector of an angle. Most inputs are small values that floats
 * hold exactly, so exact comparison is used except where a root, a division or a sine rounds.
 */
#include "libs/GuiSystem2/Vector2.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(Vector2Test, ConstructionAndComponentwiseArithmetic) {
    EXPECT_EQ(Vector2(), Vector2(0, 0));
    EXPECT_EQ(Vector2(3), Vector2(3, 3));
    EXPECT_EQ(Vector2(eng::Point(1, 2)), Vector2(1, 2));
    EXPECT_EQ(Vector2(eng::Size(4, 5)), Vector2(4, 5));
    const Vector2 a(2, 3), b(4, 6);
    EXPECT_EQ(-a, Vector2(-2, -3));
    EXPECT_EQ(a + b, Vector2(6, 9));
    EXPECT_EQ(b - a, Vector2(2, 3));
    EXPECT_EQ(a * b, Vector2(8, 18));
    EXPECT_EQ(b / a, Vector2(2, 2));
    EXPECT_EQ(a * 0.5f, Vector2(1, 1.5f));
    // Step by step: (6, 9), (5, 8), (10, 8), then (10, 2).
    Vector2 c = a;
    c += b;
    c -= Vector2(1, 1);
    c *= Vector2(2, 1);
    c /= Vector2(1, 4);
    EXPECT_EQ(c, Vector2(10, 2));
    c *= 3.f;
    c /= 2.f;
    EXPECT_EQ(c, Vector2(15, 3));
    EXPECT_EQ(a.Dot(b), 26.f);
    EXPECT_EQ(a.Get(0), 2.f);
    EXPECT_EQ(a.Get(1), 3.f);
    // An index beyond 1 answers y rather than failing.
    EXPECT_EQ(a.Get(7), 3.f);
}

TEST(Vector2Test, NormalizeAnswersTheLengthAndLeavesZeroAlone) {
    Vector2 v(3, 4);
    EXPECT_EQ(v.SquareLength(), 25.f);
    EXPECT_EQ(v.Normalize(), 5.f);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.8f);
    // Dividing by a length of zero would turn the components into NaN, so the zero vector must
    // come back unchanged.
    Vector2 zero;
    EXPECT_EQ(zero.Normalize(), 0.f);
    EXPECT_EQ(zero, Vector2(0, 0));
}

TEST(Vector2Test, LerpAndAngleVector) {
    EXPECT_EQ(Vector2::Lerp(Vector2(0, 10), Vector2(10, 20), 0.25f), Vector2(2.5f, 12.5f));
    const Vector2 up = Vector2::AngleVector(1.5707964f);
    EXPECT_NEAR(up.x, 0, 1e-6);
    EXPECT_NEAR(up.y, 1, 1e-6);
}

} // namespace
