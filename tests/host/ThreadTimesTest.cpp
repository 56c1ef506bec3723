#include "host/ThreadTimes.h"

#include <atomic>
#include <ctime>
#include <gtest/gtest.h>
#include <pthread.h>
#include <thread>

namespace {

// Spins under its name until it has had `seconds` of CPU, then stays alive until released.
void spinAs(const char* name, double seconds, std::atomic<int>* done, const std::atomic<bool>* release) {
    pthread_setname_np(pthread_self(), name);
    timespec cpu{};
    do clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    while (cpu.tv_sec + cpu.tv_nsec * 1e-9 < seconds);
    ++*done;
    while (!*release) std::this_thread::yield();
}

TEST(ThreadTimesTest, EachThreadsCpuCountsWhereItsNameSays) {
    const ThreadTimes before = ThreadTimes::now();
    std::atomic<int> done{0};
    std::atomic<bool> release{false};
    std::thread renderer(spinAs, "llvmpipe-7", 0.1, &done, &release);
    std::thread sound(spinAs, "sound", 0.1, &done, &release);
    while (done < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const ThreadTimes spent = ThreadTimes::now() - before;
    release = true;
    renderer.join();
    sound.join();
    // The kernel counts in ticks of 10 ms at the coarsest.
    EXPECT_GE(spent.renderer, 0.08);
    EXPECT_GE(spent.others, 0.08);
    EXPECT_LT(spent.caller, spent.renderer);
}

} // namespace
