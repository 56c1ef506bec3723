#include "host/FrameClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Headless and in replays every frame is exactly 1/60 s however long it took, so a run replays.
TEST(FrameClockTest, AFixedClockGivesExactSixtiethsWhateverTheFramesTook) {
    FrameClock clock(false, false);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(clock.next(), 1.f / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

// A measured frame is never shorter than a sixtieth (the game's factor stays at least 1) and a stall
// counts as a tenth of a second at most; after a pause the time away counts for nothing.
TEST(FrameClockTest, AMeasuredClockKeepsItsFramesWithinBounds) {
    FrameClock clock(true, false);
    EXPECT_EQ(clock.next(), FrameClock::kStep) << "the first frame";
    EXPECT_EQ(clock.next(), FrameClock::kStep) << "a frame at once";
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(clock.next(), FrameClock::kLongest) << "a stall";
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    clock.restart();
    EXPECT_EQ(clock.next(), FrameClock::kStep) << "after a pause";
}

} // namespace
