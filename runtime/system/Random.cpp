#include "runtime/system/Random.h"

#include <random>
#include <stdlib.h>

namespace sys {

namespace {
struct State {
    std::mt19937 gen32{5489u};
    unsigned short xsubi[3] = {0x330E, 0, 0};
    std::function<uint32_t()> override32;
};
State& state() {
    static State s;
    return s;
}
} // namespace

uint32_t Random::next32() {
    State& s = state();
    if (s.override32) return s.override32();
    return static_cast<uint32_t>(s.gen32());
}

long Random::next48() { return nrand48(state().xsubi); }

void Random::seed(uint64_t seed) {
    State& s = state();
    s.gen32.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
    // Same layout as srand48: the high 32 bits of the state come from the seed.
    s.xsubi[0] = 0x330E;
    s.xsubi[1] = static_cast<unsigned short>(seed & 0xFFFF);
    s.xsubi[2] = static_cast<unsigned short>((seed >> 16) & 0xFFFF);
}

void Random::override32(std::function<uint32_t()> source) { state().override32 = std::move(source); }

} // namespace sys
