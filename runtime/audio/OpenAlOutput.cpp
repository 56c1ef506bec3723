/*
 * Plays effects and music through OpenAL, with one lock shared between the callers and a streaming
 * thread. open builds the object and start gets the device, the context, the sources and last the
 * thread; when a step fails, the destructor undoes what was there. An effect goes from its file to
 * a buffer kept by path, then to the source of a free slot. Music goes to a MusicStream on a
 * source of its own, which the thread refills until the destructor tells it to stop.
 */
#include "runtime/audio/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>

#include "runtime/audio/MusicStream.h"
#include "runtime/audio/OpenAlLog.h"
#include "runtime/audio/OggDecoder.h"

namespace snd {

namespace {

// OpenAL takes no pitch at or below 0: such a pitch plays as slow as it may.
const float kLowestPitch = 0.01f;
const auto kRefillEvery = std::chrono::milliseconds(20);

ALCdevice* asDevice(void* d) { return static_cast<ALCdevice*>(d); }

void quietly(const char*, int, const char*, int, const char*, ...) {}

// ALSA, which OpenAL Soft may try, writes every failure of a machine with no sound card to stderr on
// its own; the host says it once. The library stays loaded for OpenAL Soft to use.
void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(quietly);
}

} // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::open(std::string* why) {
    // The library's own error lines would come on top of the host's one warning.
    OpenAlLog::capture();
    quietenAlsa();
    std::unique_ptr<OpenAlOutput> out(new OpenAlOutput());
    if (!out->start(why)) return nullptr;
    return out;
}

bool OpenAlOutput::start(std::string* why) {
    OpenAlLog::newErrors(); // an earlier device's
    device = alcOpenDevice(nullptr);
    OpenAlLog::forgetName();
    if (!device) {
        const std::string errors = OpenAlLog::newErrors();
        *why = "no audio device opens" + (errors.empty() ? std::string() : ": " + errors);
        return false;
    }
    context = alcCreateContext(asDevice(device), nullptr);
    if (!context || !alcMakeContextCurrent(static_cast<ALCcontext*>(context))) {
        *why = "no OpenAL context on the device";
        return false;
    }
    // A device may give fewer sources than asked for: the music takes the first, the effects share the rest.
    for (int i = 0; i <= kSources; ++i) {
        ALuint source = 0;
        alGetError();
        alGenSources(1, &source);
        // The first refusal ends the asking: a device with five sources leaves one for the music
        // and four for effects.
        if (alGetError() != AL_NO_ERROR) break;
        if (i == 0)
            musicSource = source;
        else
            slots.push_back(Slot{source});
    }
    if (!musicSource) {
        *why = "no OpenAL sources";
        return false;
    }
    // Started last, so that the thread finds everything in place and a failed start has none to
    // join.
    streamer = std::thread([this] { keepStreaming(); });
    return true;
}

OpenAlOutput::~OpenAlOutput() {
    if (streamer.joinable()) {
        {
            // Set under the lock, so that the thread cannot test the flag and then go to sleep
            // past the notice.
            std::lock_guard<std::mutex> lock(alLock);
            stopping = true;
        }
        wake.notify_all();
        streamer.join();
    }
    // The stream's destructor calls OpenAL on the music source, so it runs before the source and
    // the context go.
    music.reset();
    if (context) {
        for (Slot& slot : slots) alDeleteSources(1, &slot.source);
        if (musicSource) alDeleteSources(1, &musicSource);
        for (auto& [path, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context));
    }
    if (device) alcCloseDevice(asDevice(device));
}

void OpenAlOutput::keepStreaming() {
    std::unique_lock<std::mutex> lock(alLock);
    while (!stopping) {
        if (music) music->refill();
        // Waiting lets go of the lock, so the other calls get their turn. A full queue holds four
        // quarter seconds, one second in all, against a wait of 20 ms.
        wake.wait_for(lock, kRefillEvery);
    }
}

bool OpenAlOutput::loadEffect(const std::string& path) {
    if (buffers.count(path)) return true;
    OggDecoder decoder;
    if (!decoder.open(path)) return false;
    const std::vector<char> samples = decoder.readAll();
    if (samples.empty()) return false;
    // Taken only after the decoding, so that a long file does not hold up the streaming.
    std::lock_guard<std::mutex> lock(alLock);
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, decoder.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size()), static_cast<ALsizei>(decoder.rate()));
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return false;
    }
    buffers[path] = buffer;
    return true;
}

// Music is only checked here: it is never decoded whole.
bool OpenAlOutput::loadMusic(const std::string& path) { return OggDecoder().open(path); }

bool OpenAlOutput::isPlaying(const Slot& slot) const {
    ALint state = 0;
    alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

// Takes the first idle slot, else the lowest start number among those not looping: with a loop
// started as 3 and others as 5 and 7, the one at 5 gives way.
OpenAlOutput::Slot* OpenAlOutput::freeSlot() {
    Slot* oldest = nullptr;
    for (Slot& slot : slots) {
        if (!isPlaying(slot)) return &slot;
        if (!slot.loop && (!oldest || slot.started < oldest->started)) oldest = &slot;
    }
    return oldest;
}

bool OpenAlOutput::startEffect(int handle, const std::string& path, const EffectParams& params) {
    // Locks for itself, so it must run before the lock here, which cannot be taken twice.
    if (!loadEffect(path)) return false;
    std::lock_guard<std::mutex> lock(alLock);
    Slot* slot = freeSlot();
    if (!slot) return false;
    // The slot may still be playing an older effect, and OpenAL refuses a new buffer on a playing
    // source.
    alSourceStop(slot->source);
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(buffers[path]));
    alSourcef(slot->source, AL_PITCH, std::max(params.pitch, kLowestPitch));
    alSourcef(slot->source, AL_GAIN, params.gain * effectsLevel);
    alSourcei(slot->source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(slot->source);
    // Overwriting the handle makes a later halt of the displaced effect find nothing.
    slot->handle = handle;
    slot->loop = params.loop;
    slot->gain = params.gain;
    slot->started = ++starts;
    return true;
}

void OpenAlOutput::haltEffect(int handle) {
    std::lock_guard<std::mutex> lock(alLock);
    for (Slot& slot : slots)
        if (slot.handle == handle) {
            alSourceStop(slot.source);
            slot.handle = 0;
        }
}

bool OpenAlOutput::startMusic(const std::string& path) {
    std::lock_guard<std::mutex> lock(alLock);
    music.reset();
    music = std::make_unique<MusicStream>(musicSource);
    if (music->start(path, musicLevel)) return true;
    music.reset();
    return false;
}

void OpenAlOutput::pauseMusic() {
    std::lock_guard<std::mutex> lock(alLock);
    if (music) music->pause();
}

void OpenAlOutput::resumeMusic() {
    std::lock_guard<std::mutex> lock(alLock);
    if (music) music->resume();
}

// The stream holds its own decoder and buffers, so dropping it releases the music data either way.
void OpenAlOutput::haltMusic(bool) {
    std::lock_guard<std::mutex> lock(alLock);
    music.reset();
}

void OpenAlOutput::setEffectsLevel(float level) {
    std::lock_guard<std::mutex> lock(alLock);
    effectsLevel = level;
    // Worked from the slot's unscaled gain, so changes do not add up: a gain of 0.5 is 0.25 at
    // level 0.5 and 0.5 again at level 1.
    for (Slot& slot : slots) alSourcef(slot.source, AL_GAIN, slot.gain * level);
}

void OpenAlOutput::setMusicLevel(float level) {
    std::lock_guard<std::mutex> lock(alLock);
    musicLevel = level;
    if (music) music->setGain(level);
}

} // namespace snd
