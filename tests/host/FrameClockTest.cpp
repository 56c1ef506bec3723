#include "host/FrameClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// A clock that moves only when the test moves it, or when the frame clock waits.
class FrameClockTest : public ::testing::Test {
protected:
    FrameClock::Time time() {
        FrameClock::Time t;
        t.now = [this] { return now; };
        t.waitUntil = [this](FrameClock::Clock::time_point until) {
            ++waits;
            now = std::max(now, until);
        };
        return t;
    }
    FrameClock::Clock::time_point now;
    int waits = 0;
};

// Headless and in replays every frame is exactly 1/60 s however long it took, so a run replays.
TEST_F(FrameClockTest, AFixedClockGivesExactSixtiethsWhateverTheFramesTook) {
    FrameClock clock(false, false, time());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(clock.next(), 1.f / 60.f);
        now += 30ms;
    }
}

// A measured frame is never shorter than a sixtieth (the game's factor stays at least 1) and a stall
// counts as a tenth of a second at most; after a pause the time away counts for nothing.
TEST_F(FrameClockTest, AMeasuredClockKeepsItsFramesWithinBounds) {
    FrameClock clock(true, false, time());
    EXPECT_EQ(clock.next(), FrameClock::kStep) << "the first frame";
    EXPECT_EQ(clock.next(), FrameClock::kStep) << "a frame at once";
    now += 25ms;
    EXPECT_NEAR(clock.next(), 0.025f, 1e-6f) << "a frame that took its time";
    now += 250ms;
    EXPECT_EQ(clock.next(), FrameClock::kLongest) << "a stall";
    now += 250ms;
    clock.restart();
    EXPECT_EQ(clock.next(), FrameClock::kStep) << "after a pause";
    EXPECT_EQ(waits, 0);
}

// Paced, a frame that comes sooner than a sixtieth is waited out; a later one is not.
TEST_F(FrameClockTest, APacedClockWaitsOutAFrameThatCameTooSoon) {
    FrameClock clock(true, true, time());
    clock.next();
    now += 5ms;
    EXPECT_NEAR(clock.next(), FrameClock::kStep, 1e-6f);
    EXPECT_EQ(waits, 1);
    now += 20ms;
    EXPECT_NEAR(clock.next(), 0.02f, 1e-6f);
    EXPECT_EQ(waits, 1);
}

} // namespace
