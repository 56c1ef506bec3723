#include "host/SoundLog.h"

#include "runtime/audio/Mixer.h"
#include "runtime/audio/Recorder.h"

bool SoundLog::open(const std::string& file) {
    out.open(file, std::ios::trunc);
    return out.is_open();
}

void SoundLog::take(long frame) {
    snd::Recorder* recorder = snd::Mixer::get()->getRecorder();
    if (!recorder) return;
    if (out.is_open()) {
        for (const snd::Recorder::Call& call : recorder->calls()) {
            if (call.kind == snd::Recorder::Call::StartEffect) out << frame << " effect " << call.fileName() << '\n';
            if (call.kind == snd::Recorder::Call::StartMusic) out << frame << " music " << call.fileName() << '\n';
        }
        out.flush();
    }
    // Nothing else in the host listens to the silent output, so an endless run keeps none of it.
    recorder->clear();
}
