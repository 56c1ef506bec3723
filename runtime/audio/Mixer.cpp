/*
 * Plays effects and one piece of music through a replaceable output, which does the actual
 * sounding. A name is first resolved to a full path, then loaded once and remembered in a set, and
 * only then started. The mixer itself keeps the music state, the levels and the suspension, so
 * that it can skip needless calls and hand the levels to a new output. Failures end in a warning
 * and a false or -1 result.
 */
#include "runtime/audio/Mixer.h"

#include <climits>
#include <cmath>

#include "runtime/audio/Recorder.h"
#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Files.h"

namespace snd {

Mixer* Mixer::instance = nullptr;

namespace {

void warn(const std::string& text) { eng::EngineLog::warn("Mixer: " + text); }

const float kDefaultPitch = 1.f;
const float kDefaultLevel = 1.f;

// No output takes a value that is not a number, and OpenAL would keep the error for a later check.
float numberOrDefault(float value, float def, const std::string& what) {
    if (!std::isnan(value)) return value;
    warn(what + " is not a number; taking " + std::to_string(def));
    return def;
}

// NaN has to be replaced first: it fails both comparisons below and would end up as 0, which is
// silence. Other values go to the nearer bound, so 1.5 becomes 1 and -0.2 becomes 0.
float clampLevel(float level, const char* what) {
    level = numberOrDefault(level, kDefaultLevel, std::string(what) + " level");
    if (level >= 0.f && level <= 1.f) return level;
    warn(std::string(what) + " level " + std::to_string(level) + " is outside 0..1");
    return level > 1.f ? 1.f : 0.f;
}

} // namespace

Mixer* Mixer::get() {
    // The result of new is not assigned here because the constructor sets instance itself.
    if (!instance) new Mixer();
    return instance;
}

Mixer::Mixer() : output(new Recorder()) { instance = this; }

Mixer::~Mixer() {
    // A mixer constructed later has taken over instance, and destroying the older one must not
    // clear it.
    if (instance == this) instance = nullptr;
}

// What was loaded or playing belonged to the old output, so those records are dropped, while the
// levels are carried over. A null argument installs a Recorder, which keeps output non-null for
// the other methods.
void Mixer::setOutput(std::unique_ptr<Output> next) {
    output = next ? std::move(next) : std::make_unique<Recorder>();
    loadedEffects.clear();
    loadedMusic.clear();
    musicState = MusicStopped;
    musicName.clear();
    musicPath.clear();
    suspended = false;
    output->setEffectsLevel(effectsLevel);
    output->setMusicLevel(musicLevel);
}

// Null when the current output is of another kind.
Recorder* Mixer::getRecorder() const { return dynamic_cast<Recorder*>(output.get()); }

std::string Mixer::resolve(const std::string& name, const char* what) const {
    eng::Files* files = eng::Files::get();
    if (files->exists(name)) return files->fullPath(name);
    warn(std::string("no ") + what + " file \"" + name + "\"");
    return std::string();
}

// A failed load is not remembered, so the next request tries again.
bool Mixer::ensureLoaded(const std::string& path, std::set<std::string>* loaded, bool music) {
    if (loaded->count(path)) return true;
    if (!(music ? output->loadMusic(path) : output->loadEffect(path))) {
        warn("cannot load \"" + path + "\"");
        return false;
    }
    loaded->insert(path);
    return true;
}

bool Mixer::loadEffect(const std::string& name) {
    const std::string path = resolve(name, "effect");
    return !path.empty() && ensureLoaded(path, &loadedEffects, false);
}

bool Mixer::loadMusic(const std::string& name) {
    const std::string path = resolve(name, "music");
    return !path.empty() && ensureLoaded(path, &loadedMusic, true);
}

bool Mixer::isLoaded(const std::string& name) const {
    const std::string path = eng::Files::get()->fullPath(name);
    return loadedEffects.count(path) || loadedMusic.count(path);
}

int Mixer::startEffect(const std::string& name, bool loop, float pitch, float gain) {
    // An effect loaded before plays from memory: a star's chime is started many times a second, and looking for
    // its file each time cost more than starting it.
    std::string path = eng::Files::get()->fullPath(name);
    if (!loadedEffects.count(path)) {
        // Goes through resolve this time for its existence check and warning.
        path = resolve(name, "effect");
        if (path.empty() || !ensureLoaded(path, &loadedEffects, false)) return -1;
    }
    const int handle = nextHandle;
    const EffectParams params{loop, numberOrDefault(pitch, kDefaultPitch, "the pitch"), clampLevel(gain, "effect")};
    if (!output->startEffect(handle, path, params)) {
        warn("cannot start \"" + path + "\"");
        return -1;
    }
    // Handles stay positive even after wrapping, so they never collide with the -1 of a failure. A
    // failed start uses up no number.
    nextHandle = nextHandle == INT_MAX ? 1 : nextHandle + 1;
    if (startListener) startListener(false, path);
    return handle;
}

void Mixer::haltEffect(int handle) {
    if (handle > 0) output->haltEffect(handle);
}

bool Mixer::startMusic(const std::string& name) {
    const std::string path = resolve(name, "music");
    const bool ready = !path.empty() && ensureLoaded(path, &loadedMusic, true);
    if (!ready || !output->startMusic(path)) {
        if (ready) warn("cannot start \"" + path + "\"");
        // A failed start also ends the music that was playing before; its data stays loaded.
        haltMusic(false);
        return false;
    }
    if (startListener) startListener(true, path);
    // Music started during a suspension is held at once but counts as playing, so that lifting the
    // suspension resumes it.
    if (suspended) output->pauseMusic();
    musicState = MusicPlaying;
    musicName = name;
    musicPath = path;
    return true;
}

void Mixer::pauseMusic() {
    if (musicState != MusicPlaying) return;
    // While suspended the output is already paused, so only the state changes; setSuspended(false)
    // then finds MusicPaused and leaves the music silent.
    if (!suspended) output->pauseMusic();
    musicState = MusicPaused;
}

void Mixer::resumeMusic() {
    if (musicState != MusicPaused) return;
    if (!suspended) output->resumeMusic();
    musicState = MusicPlaying;
}

void Mixer::setSuspended(bool on) {
    if (on == suspended) return;
    suspended = on;
    if (musicState != MusicPlaying) return;
    if (on)
        output->pauseMusic();
    else
        output->resumeMusic();
}

// With release the path is also forgotten, so the next start loads the file again. Music that is
// loaded but stopped is not released by this call.
void Mixer::haltMusic(bool release) {
    if (musicState == MusicStopped) return;
    output->haltMusic(release);
    if (release) loadedMusic.erase(musicPath);
    musicState = MusicStopped;
    musicName.clear();
    musicPath.clear();
}

void Mixer::setEffectsLevel(float level) {
    effectsLevel = clampLevel(level, "effects");
    output->setEffectsLevel(effectsLevel);
}

void Mixer::setMusicLevel(float level) {
    musicLevel = clampLevel(level, "music");
    output->setMusicLevel(musicLevel);
}

} // namespace snd
