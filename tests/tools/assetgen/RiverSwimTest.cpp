#include "tools/assetgen/RiverSwim.h"

#include <gtest/gtest.h>

namespace {

// The run's speed of each character at a distance: a level every 10 metres, the second character starting
// at 0.0114 and gaining 0.000144 a level, the first at 0.0095 and 0.00012.
float secondCharacter(float metres) { return static_cast<int>(metres / 10) * 0.000144f + 0.0114f; }
float firstCharacter(float metres) { return static_cast<int>(metres / 10) * 0.00012f + 0.0095f; }

// The distance the design takes for the second character's speed: the first character is at least as fast
// there, and no longer so a level before.
TEST(RiverSwimTest, TheSecondCharacterIsAsFastAsTheFirstFartherOn) {
    for (float metres : {0.f, 150.f, 480.f, 1000.f, 1500.f}) {
        SCOPED_TRACE(metres);
        const float asFast = RiverSwim::asFastAsTheSecondCharacter(metres);
        EXPECT_GE(firstCharacter(asFast), secondCharacter(metres) - 1e-6f);
        EXPECT_LT(firstCharacter(asFast - 10), secondCharacter(metres));
        EXPECT_FLOAT_EQ(RiverSwim::forward(asFast, 0) / RiverSwim::forward(0, 0), firstCharacter(asFast) / 0.0095f);
    }
    // At 1,500 metres the second character is about as fast as the first at the looped stages' 2,000.
    EXPECT_NEAR(RiverSwim::asFastAsTheSecondCharacter(1500), 2000, 50);
}

} // namespace
