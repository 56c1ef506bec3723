/*
 * Loops one file on a borrowed source with a small set of buffers. start fills and queues them;
 * refill, called over and over, takes back the played ones, fills them with the next samples and
 * queues them again behind the rest. At the end the source is emptied but left for its owner to
 * delete.
 */
#include "runtime/audio/MusicStream.h"

#include <AL/al.h>

#include <vector>

namespace snd {

MusicStream::MusicStream(unsigned s) : source(s) { alGenBuffers(kBuffers, buffers); }

MusicStream::~MusicStream() {
    // OpenAL does not delete a buffer still attached to a source.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0); // unqueues every buffer
    alDeleteBuffers(kBuffers, buffers);
}

bool MusicStream::start(const std::string& path, float gain) {
    if (!decoder.open(path)) return false;
    alGetError(); // an earlier call's error is not this start's
    format = decoder.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    int queued = 0;
    while (queued < kBuffers && fill(buffers[queued])) ++queued;
    if (queued == 0) return false;
    alSourceQueueBuffers(source, queued, buffers);
    alSourcef(source, AL_GAIN, gain);
    alSourcePlay(source);
    return alGetError() == AL_NO_ERROR;
}

bool MusicStream::fill(unsigned buffer) {
    // A quarter second of 16-bit samples: 44100 Hz stereo gives 11025 frames of 4 bytes, 44100
    // bytes.
    std::vector<char> samples(static_cast<size_t>(decoder.rate() * kBufferSeconds) * decoder.channels() * 2);
    size_t got = decoder.read(samples.data(), samples.size());
    // With nothing more to read, the file goes on from its start, which makes the loop.
    if (got == 0 && decoder.rewind()) got = decoder.read(samples.data(), samples.size());
    if (got == 0) return false;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(got), static_cast<ALsizei>(decoder.rate()));
    return true;
}

void MusicStream::refill() {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        if (fill(buffer)) alSourceQueueBuffers(source, 1, &buffer);
    }
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    // A source that has played all its buffers stops by itself and needs a new start, but a paused
    // one must stay silent.
    if (!paused && state != AL_PLAYING && queued > 0) alSourcePlay(source);
}

void MusicStream::pause() {
    paused = true;
    alSourcePause(source);
}

void MusicStream::resume() {
    paused = false;
    alSourcePlay(source);
}

void MusicStream::setGain(float gain) { alSourcef(source, AL_GAIN, gain); }

} // namespace snd
