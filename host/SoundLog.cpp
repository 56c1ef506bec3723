/*
 * Gathers the sounds the mixer reports as started and writes them out in batches, one per take(),
 * under the frame number given there. The listener holds a bare pointer to this object, so the
 * destructor takes it off.
 */
#include "host/SoundLog.h"

#include "runtime/audio/Mixer.h"
#include "runtime/audio/Recorder.h"

SoundLog::~SoundLog() {
    if (listening) snd::Mixer::get()->setStartListener({});
}

bool SoundLog::open(const std::string& file) {
    out.open(file, std::ios::trunc);
    if (!out.is_open()) return false;
    snd::Mixer::get()->setStartListener([this](bool music, const std::string& path) {
        // Without a slash, npos + 1 wraps to 0 and keeps the whole path.
        started.push_back((music ? "music " : "effect ") + path.substr(path.find_last_of('/') + 1));
    });
    listening = true;
    return true;
}

bool SoundLog::take(long frame) {
    bool written = true;
    if (out.is_open() && !started.empty()) {
        for (const std::string& line : started) out << frame << ' ' << line << '\n';
        written = static_cast<bool>(out.flush());
        if (!written) out.close();
    }
    // The listener goes on after a failed write, so clearing here keeps the list from growing.
    started.clear();
    // Nothing else in the host listens to the silent output, so an endless run keeps none of it.
    if (snd::Recorder* recorder = snd::Mixer::get()->getRecorder()) recorder->clear();
    return written;
}
