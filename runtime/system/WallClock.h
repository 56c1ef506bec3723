#pragma once
#include <cstdint>
#include <functional>

namespace sys {

// Whole seconds of wall-clock time since the clock was first read. Tests set the time through a
// source of their own, as they script the random draws.
class WallClock {
public:
    static int64_t seconds();
    // An empty function restores the system's clock.
    static void override(std::function<int64_t()> source);
};

} // namespace sys
