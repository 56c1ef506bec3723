#include "host/ThreadTimes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <ctime>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const char kRendererPrefix[] = "llvmpipe-";

// A thread's name and its user and system time in clock ticks, from its stat line; false when unreadable.
bool readThread(const std::filesystem::path& stat, std::string* name, long* ticks) {
    std::ifstream in(stat);
    std::string line;
    if (!std::getline(in, line)) return false;
    // The name stands in parentheses and may itself hold any of them: the fields follow the last one.
    const size_t open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    *name = line.substr(open + 1, close - open - 1);
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    long utime = 0, stime = 0;
    // The state is the third field of the line; user and system time the 14th and 15th.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14) utime = std::atol(field.c_str());
        if (index == 15) stime = std::atol(field.c_str());
    }
    *ticks = utime + stime;
    return true;
}

} // namespace

ThreadTimes ThreadTimes::now() {
    ThreadTimes times;
    const double tick = 1.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    const std::string self = std::to_string(static_cast<long>(syscall(SYS_gettid)));
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        long ticks = 0;
        if (entry.path().filename() == self || !readThread(entry.path() / "stat", &name, &ticks)) continue;
        const double seconds = ticks * tick;
        if (name.compare(0, sizeof kRendererPrefix - 1, kRendererPrefix) == 0)
            times.renderer += seconds;
        else
            times.others += seconds;
    }
    // The calling thread to the nanosecond: drawing off, a steady frame takes a few thousandths of a tick.
    timespec cpu{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu) == 0)
        times.caller = static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9;
    return times;
}
