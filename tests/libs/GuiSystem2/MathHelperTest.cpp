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
    // What a draw of 2^31 - 1 becomes: single precision rounds it up to 2^31.
    EXPECT_EQ(static_cast<float>(2147483647L) / 2147483648.0f, 1.0f);
}

} // namespace
