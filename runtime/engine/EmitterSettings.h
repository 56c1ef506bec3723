#pragma once
#include <string>

#include "runtime/engine/Geometry.h"

namespace eng {

struct PlistDictionary;

// Colour channels 0 to 1.
struct Colour4F {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
};

// What a particle description file says of an emitter, under the editors' key names.
struct EmitterSettings {
    // A larger count in a file is held to this many, with a warning.
    static constexpr int MaxParticlesBound = 10000;
    // Gravity: particles fly off with a speed and accelerations. Radius: they circle the source while their
    // distance goes from a start to an end radius. An unknown mode in a file runs as gravity, with a warning.
    enum Mode : int { Gravity = 0, Radius = 1 };

    Mode emitterType = Gravity;
    int maxParticles = 0;
    // Seconds; -1 emits until stopped.
    float duration = 0.f;
    float particleLifespan = 0.f, particleLifespanVariance = 0.f;
    // Particles a second; a file without it emits its count over the lifespan.
    float emissionRate = 0.f;
    // Degrees.
    float angle = 0.f, angleVariance = 0.f;
    float speed = 0.f, speedVariance = 0.f;
    Point gravity;
    float radialAcceleration = 0.f, radialAccelVariance = 0.f;
    float tangentialAcceleration = 0.f, tangentialAccelVariance = 0.f;
    float startParticleSize = 0.f, startParticleSizeVariance = 0.f;
    float finishParticleSize = 0.f, finishParticleSizeVariance = 0.f;
    Point sourcePositionVariance;
    // Radius mode: the start radius is "maxRadius" and the end radius "minRadius", as the editors name them.
    float maxRadius = 0.f, maxRadiusVariance = 0.f;
    float minRadius = 0.f, minRadiusVariance = 0.f;
    float rotatePerSecond = 0.f, rotatePerSecondVariance = 0.f; // degrees
    Colour4F startColor, startColorVariance, finishColor, finishColorVariance;
    // GL blend factors; unknown values fall back to these with a warning.
    unsigned blendFuncSource = 1, blendFuncDestination = 0x0303;

    // Reads the keys it knows and ignores the rest; the texture always comes from the caller.
    static EmitterSettings fromDictionary(const PlistDictionary& dict, const std::string& source);
};

} // namespace eng
