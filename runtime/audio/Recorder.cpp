/*
 * Writes each output call into a log in place of making a sound. Loads and starts answer true
 * without looking at the file, so a caller goes on as if it had played. The entries are made by
 * add, and the methods then fill in the fields that belong to their kind.
 */
#include "runtime/audio/Recorder.h"

namespace snd {

std::string Recorder::Call::fileName() const {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The reference points into the log, so it holds only until the next add, which may move the
// entries.
Recorder::Call& Recorder::add(Call::Kind kind, const std::string& path) {
    Call call;
    call.kind = kind;
    call.path = path;
    log.push_back(call);
    return log.back();
}

bool Recorder::loadEffect(const std::string& path) {
    add(Call::LoadEffect, path);
    return true;
}

bool Recorder::loadMusic(const std::string& path) {
    add(Call::LoadMusic, path);
    return true;
}

bool Recorder::startEffect(int handle, const std::string& path, const EffectParams& params) {
    Call& call = add(Call::StartEffect, path);
    call.handle = handle;
    call.params = params;
    return true;
}

void Recorder::haltEffect(int handle) { add(Call::HaltEffect).handle = handle; }

bool Recorder::startMusic(const std::string& path) {
    add(Call::StartMusic, path);
    return true;
}

void Recorder::pauseMusic() { add(Call::PauseMusic); }

void Recorder::resumeMusic() { add(Call::ResumeMusic); }

void Recorder::haltMusic(bool release) { add(Call::HaltMusic).release = release; }

void Recorder::setEffectsLevel(float level) { add(Call::EffectsLevel).level = level; }

void Recorder::setMusicLevel(float level) { add(Call::MusicLevel).level = level; }

// Gives copies in call order, which outlast a clear.
std::vector<Recorder::Call> Recorder::callsOf(Call::Kind kind) const {
    std::vector<Call> found;
    for (const Call& call : log)
        if (call.kind == kind) found.push_back(call);
    return found;
}

} // namespace snd
