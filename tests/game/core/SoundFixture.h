#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/Recorder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

// The engine with the generated sounds, a fresh store and mixer, and no game singleton; afterwards
// every singleton of the sound stack is deleted again.
class SoundFixture : public EngineFixture {
protected:
    void TearDown() override;
    // As a new launch on a fresh installation: no game singleton, a new mixer and an empty store.
    void restart();

    snd::Recorder* recorder();
    // The files of the effects started since the recorder was last cleared.
    std::vector<std::string> played();
    // The settings and the sound controller, with the recorder cleared of the preloading.
    void startSound();
    // -1 while the key was never written, else the stored bool.
    int stored(const std::string& key);

    LogCapture log;

private:
    void deleteSoundStack();

    std::vector<std::unique_ptr<TempDir>> freshStores;
};
