/*
 * Checks that the random sources repeat for a given seed, stay in range and can be scripted; the
 * generator's state is global, so each test seeds it first.
 */
#include "runtime/system/Random.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<long> draws(uint64_t seed) {
    sys::Random::seed(seed);
    std::vector<long> out;
    for (int i = 0; i < 8; ++i) {
        // Both sources are drawn in turn, so one comparison covers both.
        out.push_back(static_cast<long>(sys::Random::next32()));
        out.push_back(sys::Random::next48());
    }
    return out;
}

TEST(RandomTest, SameSeedSameDrawsOtherSeedOtherDraws) {
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
}

TEST(RandomTest, The48BitSourceStaysBelow2To31) {
    sys::Random::seed(7);
    for (int i = 0; i < 10000; ++i) {
        const long v = sys::Random::next48();
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 1L << 31);
    }
}

TEST(RandomTest, ScriptedDrawsReplaceThe32BitSourceUntilCleared) {
    sys::Random::seed(1);
    const uint32_t unscripted = sys::Random::next32();
    uint32_t next = 5;
    sys::Random::override32([&next] { return next++; });
    EXPECT_EQ(sys::Random::next32(), 5u);
    EXPECT_EQ(sys::Random::next32(), 6u);
    // The script refers to a local variable, so it must be cleared before the test returns.
    sys::Random::override32(nullptr);
    sys::Random::seed(1);
    EXPECT_EQ(sys::Random::next32(), unscripted);
}

} // namespace
