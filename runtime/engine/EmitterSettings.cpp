/*
 * Builds emitter settings from a parsed property list. Tables pair key names with member pointers,
 * so fromDictionary fills plain floats, points and colours in loops, then reads the mode, count,
 * emission rate and blend factors one by one because those need checks. Every read ends in lookUp,
 * which sees only the dictionary's numbers. A missing key silently gives a fallback, while an
 * unusable mode, count or blend factor is also logged, with the source's name in front.
 */
#include "runtime/engine/EmitterSettings.h"

#include <algorithm>

#include "runtime/engine/EngineLog.h"
#include "runtime/engine/PlistReader.h"

namespace eng {

namespace {

struct FloatKey {
    const char* key;
    float EmitterSettings::*field;
};
// A field whose fallback is plain 0 needs only a row here. The emission rate has none, because its
// fallback depends on two other fields.
const FloatKey kFloats[] = {
    {"duration", &EmitterSettings::duration},
    {"particleLifespan", &EmitterSettings::particleLifespan},
    {"particleLifespanVariance", &EmitterSettings::particleLifespanVariance},
    {"angle", &EmitterSettings::angle},
    {"angleVariance", &EmitterSettings::angleVariance},
    {"speed", &EmitterSettings::speed},
    {"speedVariance", &EmitterSettings::speedVariance},
    {"radialAcceleration", &EmitterSettings::radialAcceleration},
    {"radialAccelVariance", &EmitterSettings::radialAccelVariance},
    {"tangentialAcceleration", &EmitterSettings::tangentialAcceleration},
    {"tangentialAccelVariance", &EmitterSettings::tangentialAccelVariance},
    {"startParticleSize", &EmitterSettings::startParticleSize},
    {"startParticleSizeVariance", &EmitterSettings::startParticleSizeVariance},
    {"finishParticleSize", &EmitterSettings::finishParticleSize},
    {"finishParticleSizeVariance", &EmitterSettings::finishParticleSizeVariance},
    {"maxRadius", &EmitterSettings::maxRadius},
    {"maxRadiusVariance", &EmitterSettings::maxRadiusVariance},
    {"minRadius", &EmitterSettings::minRadius},
    {"minRadiusVariance", &EmitterSettings::minRadiusVariance},
    {"rotatePerSecond", &EmitterSettings::rotatePerSecond},
    {"rotatePerSecondVariance", &EmitterSettings::rotatePerSecondVariance},
};

// Keys of a point end in "x" and "y".
struct PointKey {
    const char* prefix;
    Point EmitterSettings::*field;
};
const PointKey kPoints[] = {
    {"gravity", &EmitterSettings::gravity},
    {"sourcePositionVariance", &EmitterSettings::sourcePositionVariance},
};

// Keys of a colour end in the channel's name.
struct ColourKey {
    const char* prefix;
    Colour4F EmitterSettings::*field;
};
// Joined with the channel suffixes below: "startColor" and "Red" read the key "startColorRed" into
// startColor.r.
const ColourKey kColours[] = {
    {"startColor", &EmitterSettings::startColor},
    {"startColorVariance", &EmitterSettings::startColorVariance},
    {"finishColor", &EmitterSettings::finishColor},
    {"finishColorVariance", &EmitterSettings::finishColorVariance},
};
struct Channel {
    const char* suffix;
    float Colour4F::*field;
};
const Channel kChannels[] = {
    {"Red", &Colour4F::r}, {"Green", &Colour4F::g}, {"Blue", &Colour4F::b}, {"Alpha", &Colour4F::a}};

const unsigned kBlendFactors[] = {0, 1, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0305, 0x0306, 0x0307, 0x0308};

// Leaves the value untouched when the key is absent; callers rely on this and put their fallback
// there first.
bool lookUp(const PlistDictionary& dict, const std::string& key, double* value) {
    auto it = dict.numbers.find(key);
    if (it == dict.numbers.end()) return false;
    *value = it->second;
    return true;
}

float number(const PlistDictionary& dict, const std::string& key, float fallback) {
    double value = fallback;
    lookUp(dict, key, &value);
    return static_cast<float>(value);
}

// The range is checked while the value is still a double, since converting one too large for an
// int is undefined. Fractions are cut off, so 12.7 gives 12, and a missing key gives 0 without a
// warning.
int count(const PlistDictionary& dict, const std::string& source) {
    double value = 0;
    lookUp(dict, "maxParticles", &value);
    if (value < 0) {
        EngineLog::warn(source + ": a negative \"maxParticles\" reads as 0");
        return 0;
    }
    if (value > EmitterSettings::MaxParticlesBound) {
        EngineLog::warn(source + ": \"maxParticles\" is held to " + std::to_string(EmitterSettings::MaxParticlesBound));
        return EmitterSettings::MaxParticlesBound;
    }
    return static_cast<int>(value);
}

// The comparison is between doubles, so a fractional value matches nothing instead of being
// rounded to a factor: 770 gives 0x0302, but 770.5 warns and gives the fallback. An absent key
// gives the fallback without a warning.
unsigned blendFactor(const PlistDictionary& dict, const char* key, unsigned fallback, const std::string& source) {
    double value = fallback;
    if (!lookUp(dict, key, &value)) return fallback;
    for (unsigned factor : kBlendFactors)
        if (value == factor) return factor;
    EngineLog::warn(source + ": \"" + key + "\" is no blend factor; the usual one is used");
    return fallback;
}

// Compared before the cast, so 0.5 is refused as unknown and not cut down to gravity.
EmitterSettings::Mode mode(const PlistDictionary& dict, const std::string& source) {
    double value = EmitterSettings::Gravity;
    lookUp(dict, "emitterType", &value);
    if (value == EmitterSettings::Gravity || value == EmitterSettings::Radius)
        return static_cast<EmitterSettings::Mode>(static_cast<int>(value));
    EngineLog::warn(source + ": \"emitterType\" is no known mode; it runs as gravity");
    return EmitterSettings::Gravity;
}

} // namespace

EmitterSettings EmitterSettings::fromDictionary(const PlistDictionary& dict, const std::string& source) {
    EmitterSettings s;
    for (const FloatKey& k : kFloats) s.*k.field = number(dict, k.key, 0.f);
    for (const PointKey& k : kPoints) {
        const std::string prefix = k.prefix;
        s.*k.field = Point(number(dict, prefix + "x", 0.f), number(dict, prefix + "y", 0.f));
    }
    for (const ColourKey& k : kColours)
        for (const Channel& c : kChannels) (s.*k.field).*c.field = number(dict, std::string(k.prefix) + c.suffix, 0.f);
    s.emitterType = mode(dict, source);
    s.maxParticles = count(dict, source);
    // Must come after the count and the lifespan are read, and uses the count as already held to
    // its bound: 20000 in the file with a lifespan of 2 gives 10000 / 2 = 5000 a second. A
    // lifespan of 0 gives a rate of 0, which avoids the division.
    const float perLife = s.particleLifespan > 0.f ? s.maxParticles / s.particleLifespan : 0.f;
    // The file's own rate wins over the derived one; a negative rate becomes 0.
    s.emissionRate = std::max(0.f, number(dict, "emissionRate", perLife));
    // The blend fallbacks come from a fresh object, so their values are written only once, in the
    // struct.
    const EmitterSettings defaults;
    s.blendFuncSource = blendFactor(dict, "blendFuncSource", defaults.blendFuncSource, source);
    s.blendFuncDestination = blendFactor(dict, "blendFuncDestination", defaults.blendFuncDestination, source);
    return s;
}

} // namespace eng
