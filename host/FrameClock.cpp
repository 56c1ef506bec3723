/*
 * Measures the time between calls of next(), keeping the last reading between them; the first
 * call, or the first after restart(), has no earlier reading and counts as 1/60 s.
 */
#include "host/FrameClock.h"

#include <algorithm>
#include <thread>
#include <utility>

FrameClock::FrameClock(bool measured, bool paced, Time source)
    : measured(measured), paced(paced), time(std::move(source)) {
    if (!time.now) time.now = Clock::now;
    if (!time.waitUntil) time.waitUntil = [](Clock::time_point until) { std::this_thread::sleep_until(until); };
}

float FrameClock::next() {
    const Clock::duration step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kStep));
    Clock::time_point now = time.now();
    if (paced && started && now - last < step) {
        time.waitUntil(last + step);
        now = time.now();
    }
    const float took = started ? std::chrono::duration<float>(now - last).count() : kStep;
    started = true;
    last = now;
    // Measured, 50 ms gives 0.05 and 300 ms gives 0.1.
    return measured ? std::clamp(took, kStep, kLongest) : kStep;
}
