#pragma once
#include <string>

#include "runtime/audio/OggDecoder.h"

namespace snd {

// One music file streamed onto an OpenAL source through a few queued buffers, from its start again at
// its end. Not thread-safe: its owner locks around every call.
class MusicStream {
public:
    explicit MusicStream(unsigned source);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // False when the file cannot be decoded.
    bool start(const std::string& path, float gain);
    // Refills the buffers that have been played; a source that ran dry while playing starts again.
    void refill();
    void pause();
    void resume();
    void setGain(float gain);

    static const int kBuffers = 4;
    static constexpr float kBufferSeconds = 0.25f;

private:
    // Fills the buffer with the next samples; false when the file gives none even from its start.
    bool fill(unsigned buffer);

    unsigned source;
    unsigned buffers[kBuffers] = {};
    OggDecoder decoder;
    int format = 0;
    bool paused = false;
};

} // namespace snd
