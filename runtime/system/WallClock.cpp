/*
 * Counts seconds from the first unscripted call, which fixes the starting point, unless a scripted
 * source is set, whose answer is returned as it is.
 */
#include "runtime/system/WallClock.h"

#include <ctime>
#include <utility>

namespace sys {

namespace {
std::function<int64_t()>& source() {
    static std::function<int64_t()> scripted;
    return scripted;
}
} // namespace

int64_t WallClock::seconds() {
    if (source()) return source()();
    static const std::time_t first = std::time(nullptr);
    return static_cast<int64_t>(std::time(nullptr) - first);
}

void WallClock::override(std::function<int64_t()> scripted) { source() = std::move(scripted); }

} // namespace sys
