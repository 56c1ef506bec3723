/*
 * Draws from two generators kept in one function-local state, each of which a scripted source can
 * replace. seed() restarts both and the stream count together, so the same seed gives the same
 * unscripted draws and the same stream seeds.
 */
#include "runtime/system/Random.h"

#include <random>
#include <stdlib.h>

namespace sys {

namespace {
struct State {
    std::mt19937 gen32{5489u};
    unsigned short xsubi[3] = {0x330E, 0, 0};
    std::function<uint32_t()> override32;
    std::function<long()> override48;
    uint64_t runSeed = 0;
    uint64_t streams = 0;
};
State& state() {
    static State s;
    return s;
}
} // namespace

uint32_t Random::next32() {
    State& s = state();
    // A scripted draw leaves the generator where it was, so removing the script carries on from
    // there.
    if (s.override32) return s.override32();
    return static_cast<uint32_t>(s.gen32());
}

long Random::next48() {
    State& s = state();
    if (s.override48) return s.override48();
    return nrand48(s.xsubi);
}

void Random::seed(uint64_t seed) {
    State& s = state();
    s.runSeed = seed;
    s.streams = 0;
    // Folds both halves into 32 bits: 0x0000000100000002 seeds with 3.
    s.gen32.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
    // Same layout as srand48: the high 32 bits of the state come from the seed.
    s.xsubi[0] = 0x330E;
    // Seed 0x12345678 gives 0x5678 here and 0x1234 below; bits above the low 32 are not used.
    s.xsubi[1] = static_cast<unsigned short>(seed & 0xFFFF);
    s.xsubi[2] = static_cast<unsigned short>((seed >> 16) & 0xFFFF);
}

uint64_t Random::streamSeed() {
    State& s = state();
    // One step of splitmix64 per stream spreads neighbouring counts apart.
    uint64_t z = s.runSeed + ++s.streams * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::override32(std::function<uint32_t()> source) { state().override32 = std::move(source); }

void Random::override48(std::function<long()> source) { state().override48 = std::move(source); }

} // namespace sys
