/*
 * Checks that the clock asks its source again at each read, and that clearing the override brings
 * its own count back.
 */
#include "runtime/system/WallClock.h"

#include <gtest/gtest.h>

namespace {

TEST(WallClockTest, AScriptedSourceIsReadUntilTheSystemClockIsRestored) {
    const int64_t before = sys::WallClock::seconds();
    EXPECT_GE(before, 0);
    int64_t now = 1000;
    // The lambda refers to the local by reference, so setting it to 1301 below shows up without a
    // second override.
    sys::WallClock::override([&now] { return now; });
    EXPECT_EQ(sys::WallClock::seconds(), 1000);
    now = 1301;
    EXPECT_EQ(sys::WallClock::seconds(), 1301);
    // Has to happen before the test returns, as the source refers to a local of this test.
    sys::WallClock::override(nullptr);
    const int64_t after = sys::WallClock::seconds();
    EXPECT_GE(after, before);
    EXPECT_LT(after, before + 60) << "counted from the first read, not from the scripted time";
}

} // namespace
