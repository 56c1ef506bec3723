#pragma once
#include <cstdint>
#include <functional>

namespace sys {

// The game's two random sources: a 32-bit one (uniform over all 32-bit values)
// and a 48-bit linear congruential one answering [0, 2^31). Both are seeded
// together so that a run replays from its seed.
class Random {
public:
    static uint32_t next32();
    static long next48();
    static void seed(uint64_t seed);
    // A seed for a source of its own (the particle emitters'), made from the run's seed and the
    // number of seeds handed out since; it draws nothing from the game's two sources.
    static uint64_t streamSeed();
    // Tests script the 32-bit draws; an empty function restores the generator.
    static void override32(std::function<uint32_t()> source);
    // The same for the 48-bit draws; a scripted draw must lie in [0, 2^31).
    static void override48(std::function<long()> source);
};

} // namespace sys
