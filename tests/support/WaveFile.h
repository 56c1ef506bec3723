#pragma once
#include <string>
#include <vector>

// What OpenAL Soft's wave writer wrote: the first channel's samples, -1..1, and their rate.
struct WaveFile {
    std::vector<float> samples;
    int rate = 0;

    // False when the file is no RIFF WAVE of 16-bit or 32-bit float samples.
    bool load(const std::string& path);
    // The samples from `from` to `to` seconds, clipped to what there is.
    std::vector<float> between(float from, float to) const;

    static float rms(const std::vector<float>& part);
    // The main frequency by zero crossings.
    float frequency(const std::vector<float>& part) const;
};

// A configuration that sends OpenAL Soft's output to the wave writer's file, set in the environment
// before the library is first used; the writer finishes the file when the device closes. `general` adds
// lines to the configuration's general section.
void writeSoundToWave(const std::string& configPath, const std::string& wavePath, const std::string& general = "");
