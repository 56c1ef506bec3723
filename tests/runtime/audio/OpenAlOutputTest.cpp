#include "runtime/audio/OpenAlOutput.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "runtime/audio/Mixer.h"
#include "runtime/engine/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaveFile.h"
#include "tools/assetgen/OggTone.h"

namespace {

const float kToneHz = 400.f;
const float kMusicHz = 150.f;
// Far above the rounding noise of silence, far below the tones' level.
const float kHeard = 0.01f;

// The file with its header's channel count and rate replaced, its first page's checksum made anew.
void writeWithHeader(const std::string& from, const std::string& to, int channels, uint32_t rate) {
    std::ifstream in(from, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::memcpy(ogg_sync_buffer(&sync, static_cast<long>(bytes.size())), bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    ogg_page page;
    ASSERT_EQ(ogg_sync_pageout(&sync, &page), 1);
    // The identification packet: its type, "vorbis", the version, then the channels and the rate.
    ASSERT_GE(page.body_len, 16);
    page.body[11] = static_cast<unsigned char>(channels);
    for (int i = 0; i < 4; ++i) page.body[12 + i] = static_cast<unsigned char>(rate >> (8 * i));
    ogg_page_checksum_set(&page);
    std::ofstream out(to, std::ios::binary);
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    const size_t first = static_cast<size_t>(page.header_len + page.body_len);
    out.write(bytes.data() + first, static_cast<std::streamsize>(bytes.size() - first));
    ogg_sync_clear(&sync);
}

void wait(float seconds) { std::this_thread::sleep_for(std::chrono::duration<float>(seconds)); }

// OpenAL Soft reads its configuration once per process, so every test of the process writes the same file.
const TempDir& waveDir() {
    static const TempDir dir;
    return dir;
}

// The audible output writing to OpenAL Soft's wave writer: what a test plays is read back from the file
// once the device has closed. Time in the file starts when the device opens.
class OpenAlOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeSoundToWave(waveDir().file("alsoft.conf"), waveDir().file("out.wav"));
        ASSERT_TRUE(OggTone::write(dir.file("tone.OGG"), {{kToneHz, 1.5f}}));
        ASSERT_TRUE(OggTone::write(dir.file("music.OGG"), {{kMusicHz, 0.6f}}));
        eng::Files::get()->setResourceRoot(dir.path());
    }
    void TearDown() override {
        delete snd::Mixer::get();
        eng::Files::get()->setResourceRoot("");
    }

    // Plays for the given seconds, then closes the device and reads what it wrote.
    WaveFile record(const std::function<void(snd::Mixer*)>& play, float seconds) {
        std::string why;
        std::unique_ptr<snd::Output> out = snd::OpenAlOutput::open(&why);
        WaveFile wave;
        EXPECT_TRUE(out) << why;
        if (!out) return wave;
        snd::Mixer* mixer = snd::Mixer::get();
        mixer->setOutput(std::move(out));
        play(mixer);
        wait(seconds);
        mixer->setOutput(nullptr);
        EXPECT_TRUE(wave.load(waveDir().file("out.wav")));
        return wave;
    }

    TempDir dir;
    LogCapture log;
};

TEST_F(OpenAlOutputTest, AnEffectIsHeardAtItsPitch) {
    struct Case {
        float pitch;
        float hz;
    };
    // A pitch that is not a number plays as 1.
    for (const Case& c :
         {Case{1.f, kToneHz}, Case{2.f, 2 * kToneHz}, Case{0.5f, kToneHz / 2}, Case{std::nanf(""), kToneHz}}) {
        const WaveFile wave = record([&](snd::Mixer* m) { EXPECT_GT(m->startEffect("tone.OGG", false, c.pitch, 1.f), 0); },
                                     0.6f);
        const std::vector<float> part = wave.between(0.2f, 0.5f);
        EXPECT_GT(WaveFile::rms(part), kHeard) << "pitch " << c.pitch;
        EXPECT_NEAR(wave.frequency(part), c.hz, 0.05f * c.hz) << "pitch " << c.pitch;
    }
}

// The level applies at once to an effect already playing.
TEST_F(OpenAlOutputTest, EffectsAtLevelZeroAreSilentWhileTheMusicPlaysOn) {
    const WaveFile wave = record(
        [](snd::Mixer* m) {
            EXPECT_TRUE(m->startMusic("music.OGG"));
            EXPECT_GT(m->startEffect("tone.OGG", true, 1.f, 1.f), 0);
            wait(0.35f);
            m->setEffectsLevel(0.f);
        },
        1.3f);
    EXPECT_GT(wave.frequency(wave.between(0.05f, 0.3f)), 1.5f * kMusicHz) << "the effect over the music";
    // The 0.6 s music file loops: it is still heard after its first end, and only the music is.
    for (float from : {0.5f, 1.2f}) {
        const std::vector<float> part = wave.between(from, from + 0.3f);
        EXPECT_GT(WaveFile::rms(part), kHeard) << from;
        EXPECT_NEAR(wave.frequency(part), kMusicHz, 0.1f * kMusicHz) << from;
    }
}

TEST_F(OpenAlOutputTest, PausedMusicIsSilentAndResumedMusicIsHeard) {
    const WaveFile wave = record(
        [](snd::Mixer* m) {
            EXPECT_TRUE(m->startMusic("music.OGG"));
            wait(0.5f);
            m->pauseMusic();
            wait(0.6f);
            m->resumeMusic();
        },
        0.5f);
    EXPECT_GT(WaveFile::rms(wave.between(0.15f, 0.4f)), kHeard) << "playing";
    EXPECT_LT(WaveFile::rms(wave.between(0.7f, 1.0f)), kHeard / 10) << "paused";
    EXPECT_GT(WaveFile::rms(wave.between(1.3f, 1.5f)), kHeard) << "resumed";
}

TEST_F(OpenAlOutputTest, AMissingFileWarnsAndPlaysNothing) {
    const WaveFile wave = record(
        [](snd::Mixer* m) {
            EXPECT_EQ(m->startEffect("absent.OGG", false, 1.f, 1.f), -1);
            EXPECT_FALSE(m->startMusic("absent-music.OGG"));
        },
        0.4f);
    EXPECT_TRUE(log.contains("absent.OGG"));
    EXPECT_TRUE(log.contains("absent-music.OGG"));
    EXPECT_LT(WaveFile::rms(wave.between(0.f, 0.4f)), kHeard / 10);
}

// OpenAL keeps a refused call's error until it is read: the music's start after one still plays.
TEST_F(OpenAlOutputTest, AnEarlierRefusedCallDoesNotFailTheMusic) {
    std::string why;
    std::unique_ptr<snd::OpenAlOutput> out = snd::OpenAlOutput::open(&why);
    ASSERT_TRUE(out) << why;
    snd::EffectParams refused;
    refused.pitch = std::nanf("");
    out->startEffect(1, dir.file("tone.OGG"), refused);
    EXPECT_TRUE(out->startMusic(dir.file("music.OGG")));
}

// A header's rate sizes every music buffer: one no device plays, or channels the output has no format for,
// are refused with a warning naming the file, and nothing plays.
TEST_F(OpenAlOutputTest, AFileWithARateOrChannelsNoDevicePlaysIsRefused) {
    struct Header {
        int channels;
        uint32_t rate;
    };
    for (const Header& h : {Header{1, 2147483647u}, Header{1, 4294967295u}, Header{1, 100u}, Header{3, 8000u}}) {
        const std::string name = "odd-" + std::to_string(h.channels) + "-" + std::to_string(h.rate) + ".OGG";
        writeWithHeader(dir.file("music.OGG"), dir.file(name), h.channels, h.rate);
        log.clear();
        const WaveFile wave = record(
            [&](snd::Mixer* m) {
                EXPECT_FALSE(m->startMusic(name)) << name;
                EXPECT_EQ(m->startEffect(name, false, 1.f, 1.f), -1) << name;
            },
            0.3f);
        EXPECT_TRUE(log.contains("cannot play \"" + dir.file(name) + "\"")) << name;
        EXPECT_LT(WaveFile::rms(wave.between(0.f, 0.3f)), kHeard / 10) << name;
    }
}

// With every source busy, the oldest effect that does not loop makes room; looping ones never do.
TEST_F(OpenAlOutputTest, TheOldestPlainEffectGivesWayWhenEverySourceIsBusy) {
    record(
        [](snd::Mixer* m) {
            std::vector<int> handles;
            for (int i = 0; i < snd::OpenAlOutput::kSources; ++i) handles.push_back(m->startEffect("tone.OGG", true, 1.f, 0.01f));
            for (int h : handles) EXPECT_GT(h, 0);
            EXPECT_EQ(m->startEffect("tone.OGG", false, 1.f, 0.01f), -1) << "every source loops";
            m->haltEffect(handles[3]);
            EXPECT_GT(m->startEffect("tone.OGG", false, 1.f, 0.01f), 0) << "the halted one's source";
            EXPECT_GT(m->startEffect("tone.OGG", false, 1.f, 0.01f), 0) << "the plain effect gives way";
        },
        0.1f);
}

} // namespace
