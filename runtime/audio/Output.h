#pragma once
#include <string>

namespace snd {

// How one effect sounds: its own gain is scaled by the effects level of the mixer.
struct EffectParams {
    bool loop = false;
    float pitch = 1.f;
    float gain = 1.f;
};

// A sound device behind the mixer. The mixer has already resolved every file to a path that exists,
// chosen the effect handles and clamped the levels to 0..1, so an output only makes sound.
// The effects level scales every effect, playing ones included; the music level the one music stream.
class Output {
public:
    virtual ~Output() = default;

    // Readies a file for quick starts; false when it cannot be decoded.
    virtual bool loadEffect(const std::string& path) = 0;
    virtual bool loadMusic(const std::string& path) = 0;

    virtual bool startEffect(int handle, const std::string& path, const EffectParams& params) = 0;
    // A handle that has finished or never played is ignored.
    virtual void haltEffect(int handle) = 0;

    // Replaces the music stream, looping; false when the file cannot be streamed.
    virtual bool startMusic(const std::string& path) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // With release the loaded music data is dropped too.
    virtual void haltMusic(bool release) = 0;

    virtual void setEffectsLevel(float level) = 0;
    virtual void setMusicLevel(float level) = 0;
};

} // namespace snd
