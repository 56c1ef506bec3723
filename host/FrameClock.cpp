#include "host/FrameClock.h"

#include <algorithm>
#include <thread>

float FrameClock::next() {
    const Clock::duration step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kStep));
    Clock::time_point now = Clock::now();
    if (paced && started && now - last < step) {
        std::this_thread::sleep_until(last + step);
        now = Clock::now();
    }
    const float took = started ? std::chrono::duration<float>(now - last).count() : kStep;
    started = true;
    last = now;
    return measured ? std::clamp(took, kStep, kLongest) : kStep;
}
