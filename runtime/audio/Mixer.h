#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "runtime/audio/Output.h"

namespace snd {

class Recorder;

// The audio the game asks for: effects by file name with handles, one looping music stream, and the
// two levels. Names are resource names, resolved through the engine's files; a missing file is
// refused with a warning. The sounds go to an output, the silent recorder unless another is set.
class Mixer {
public:
    enum MusicState { MusicStopped, MusicPlaying, MusicPaused };

    static Mixer* get();
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Takes the output over; null brings back a fresh recorder. Nothing loaded is kept.
    void setOutput(std::unique_ptr<Output> next);
    // The output when it is the recorder, else null.
    Recorder* getRecorder() const;

    // Told of every effect and music the output took, with its full path; none when empty.
    using StartListener = std::function<void(bool music, const std::string& path)>;
    void setStartListener(StartListener listener) { startListener = std::move(listener); }

    // A file is loaded once; later loads of it answer true at once.
    bool loadEffect(const std::string& name);
    bool loadMusic(const std::string& name);
    bool isLoaded(const std::string& name) const;

    // A handle above 0, or -1 when the effect cannot play. Any pitch is passed on as it is, except one that is
    // not a number: that plays at 1, with a warning.
    int startEffect(const std::string& name, bool loop, float pitch, float gain);
    void haltEffect(int handle);

    // Replaces the music, looping. When the file cannot play the old music stops all the same.
    bool startMusic(const std::string& name);
    void pauseMusic();
    void resumeMusic();
    void haltMusic(bool release);
    MusicState getMusicState() const { return musicState; }
    // In the background the output holds the music, whatever the game asks meanwhile, and plays it on
    // at the return when the game still wants it playing; the game's own state is left alone.
    void setSuspended(bool on);
    bool isSuspended() const { return suspended; }
    // The music last started; empty once it was halted.
    const std::string& getMusicName() const { return musicName; }

    // Levels outside 0..1 are clamped with a warning; one that is not a number is taken as 1.
    void setEffectsLevel(float level);
    float getEffectsLevel() const { return effectsLevel; }
    void setMusicLevel(float level);
    float getMusicLevel() const { return musicLevel; }

private:
    // The full path of an existing resource, or empty after a warning.
    std::string resolve(const std::string& name, const char* what) const;
    bool ensureLoaded(const std::string& path, std::set<std::string>* loaded, bool music);

    std::unique_ptr<Output> output;
    StartListener startListener;
    std::set<std::string> loadedEffects;
    std::set<std::string> loadedMusic;
    int nextHandle = 1;
    MusicState musicState = MusicStopped;
    bool suspended = false;
    std::string musicName;
    std::string musicPath;
    float effectsLevel = 1.f;
    float musicLevel = 1.f;

    static Mixer* instance;
};

} // namespace snd
