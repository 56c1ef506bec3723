#pragma once
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/audio/Output.h"

namespace snd {

class MusicStream;

// The audible output: OpenAL Soft on the default device. Effects are decoded once from their Ogg Vorbis
// files into buffers and played on a fixed pool of sources (fewer when the device gives fewer); when all
// are busy, the oldest effect that does not loop gives way. The music is streamed from its file through a
// few queued buffers, which a thread of its own keeps filled, so a slow frame never starves it.
class OpenAlOutput : public Output {
public:
    // Null, with the reason in *why, when no device or context can be had.
    static std::unique_ptr<OpenAlOutput> open(std::string* why);
    ~OpenAlOutput() override;

    bool loadEffect(const std::string& path) override;
    bool loadMusic(const std::string& path) override;
    bool startEffect(int handle, const std::string& path, const EffectParams& params) override;
    void haltEffect(int handle) override;
    bool startMusic(const std::string& path) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void haltMusic(bool release) override;
    void setEffectsLevel(float level) override;
    void setMusicLevel(float level) override;

    // Sources for effects, at most; the music has one of its own.
    static const int kSources = 16;

private:
    struct Slot {
        unsigned source = 0;
        int handle = 0;
        bool loop = false;
        float gain = 1.f;
        uint64_t started = 0;
    };

    OpenAlOutput() = default;
    bool start(std::string* why);
    bool isPlaying(const Slot& slot) const;
    // A slot that may take a new effect, or null when every one is busy with a looping effect.
    Slot* freeSlot();
    void keepStreaming();

    void* device = nullptr;
    void* context = nullptr;
    std::map<std::string, unsigned> buffers;
    unsigned musicSource = 0;
    std::vector<Slot> slots;
    uint64_t starts = 0;
    float effectsLevel = 1.f;

    // Every OpenAL call is made under it: the error state is the context's, shared with the streaming
    // thread, and a check must read the error of its own calls only. It also guards the music and its level.
    std::mutex alLock;
    std::condition_variable wake;
    std::unique_ptr<MusicStream> music;
    float musicLevel = 1.f;
    bool stopping = false;
    std::thread streamer;
};

} // namespace snd
