/*
 * Seeds or overrides the random source, then checks how MathHelper::Random turns raw draws into
 * fractions, float ranges and vectors. Reseeding with the same number replays the same draws, so a
 * range can be compared with the fraction it was made from.
 */
#include "libs/GuiSystem2/MathHelper.h"

#include <gtest/gtest.h>

#include "runtime/system/Random.h"

namespace {

TEST(MathHelperTest, RangesMapTheSameDrawsAndXIsDrawnFirst) {
    sys::Random::seed(42);
    const float first = MathHelper::Random(), second = MathHelper::Random();
    EXPECT_GE(first, 0.f);
    EXPECT_LE(first, 1.f);
    sys::Random::seed(42);
    EXPECT_FLOAT_EQ(MathHelper::Random(10.f, 20.f), 10.f + 10.f * first);
    EXPECT_FLOAT_EQ(MathHelper::Random(5.f, 5.f), 5.f);
    sys::Random::seed(42);
    const Vector2 v = MathHelper::Random(Vector2(0, 100), Vector2(1, 200));
    EXPECT_FLOAT_EQ(v.x, first);
    EXPECT_FLOAT_EQ(v.y, 100.f + 100.f * second);
}

TEST(MathHelperTest, TheLargestDrawsReachExactlyOne) {
    // Single precision rounds a draw of 2^31 - 1 up to 2^31; a draw of 0 stays 0.
    const struct Case {
        long draw;
        float fraction;
    } cases[] = {{2147483647L, 1.f}, {0L, 0.f}, {1073741824L, 0.5f}};
    for (const Case& c : cases) {
        sys::Random::override48([&c] { return c.draw; });
        EXPECT_EQ(MathHelper::Random(), c.fraction) << c.draw;
        EXPECT_EQ(MathHelper::Random(2.f, 4.f), 2.f + 2.f * c.fraction) << c.draw;
    }
    // Cleared because the lambda refers to the local cases, which are gone once the test returns.
    sys::Random::override48(nullptr);
}

} // namespace
