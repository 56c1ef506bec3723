#pragma once
#include <string>

// The particle descriptions of the effects that build a system, written as particle editors write
// them, and the round, tinted textures they are drawn with on HD devices in summer.
class ParticleFiles {
public:
    static bool generate(const std::string& outDir);
};
