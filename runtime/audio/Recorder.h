#pragma once
#include <string>
#include <vector>

#include "runtime/audio/Output.h"

namespace snd {

// The silent output: makes no sound and keeps every call it gets, in order, for tests to read.
class Recorder : public Output {
public:
    struct Call {
        enum Kind {
            LoadEffect,
            LoadMusic,
            StartEffect,
            HaltEffect,
            StartMusic,
            PauseMusic,
            ResumeMusic,
            HaltMusic,
            EffectsLevel,
            MusicLevel
        };
        Kind kind;
        std::string path;    // loads and starts
        int handle = 0;      // effect starts and halts
        EffectParams params; // effect starts
        float level = 0.f;   // the two levels
        bool release = false; // music halts

        // The last component of the path: the name the game asked for.
        std::string fileName() const;
    };

    bool loadEffect(const std::string& path) override;
    bool loadMusic(const std::string& path) override;
    bool startEffect(int handle, const std::string& path, const EffectParams& params) override;
    void haltEffect(int handle) override;
    bool startMusic(const std::string& path) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void haltMusic(bool release) override;
    void setEffectsLevel(float level) override;
    void setMusicLevel(float level) override;

    const std::vector<Call>& calls() const { return log; }
    std::vector<Call> callsOf(Call::Kind kind) const;
    void clear() { log.clear(); }

private:
    Call& add(Call::Kind kind, const std::string& path = std::string());

    std::vector<Call> log;
};

} // namespace snd
