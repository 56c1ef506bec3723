/*
 * Builds up and clears away the sound singletons around a test and reads results from the mixer's
 * recorder and the store.
 */
#include "tests/game/core/SoundFixture.h"

#include "game/core/SoundController.h"
#include "runtime/audio/Mixer.h"
#include "runtime/engine/Store.h"
#include "runtime/system/Random.h"
#include "tests/support/SoundStack.h"

void SoundFixture::TearDown() {
    deleteSoundStack();
    EngineFixture::TearDown();
}

void SoundFixture::restart() {
    deleteSoundStack();
    log.clear();
    eng::Store::get()->close();
    // The directories are kept until the fixture dies, so a store's files are not removed while it
    // is open.
    freshStores.push_back(std::make_unique<TempDir>());
    ASSERT_TRUE(eng::Store::get()->open(freshStores.back()->path()));
}

void SoundFixture::deleteSoundStack() {
    ::deleteSoundStack();
    sys::Random::override32(nullptr);
}

snd::Recorder* SoundFixture::recorder() { return snd::Mixer::get()->getRecorder(); }

std::vector<std::string> SoundFixture::played() {
    std::vector<std::string> files;
    for (const snd::Recorder::Call& call : recorder()->callsOf(snd::Recorder::Call::StartEffect))
        files.push_back(call.fileName());
    return files;
}

void SoundFixture::startSound() {
    SoundController::I();
    recorder()->clear();
}

// An unwritten key returns the default it is given, so two different answers mean nothing was
// stored.
int SoundFixture::stored(const std::string& key) {
    eng::Store* store = eng::Store::get();
    if (store->getBool(key, false) != store->getBool(key, true)) return -1;
    return store->getBool(key, false) ? 1 : 0;
}
