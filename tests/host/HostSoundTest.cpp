#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "runtime/engine/Store.h"
#include "tests/host/HostLaunch.h"
#include "tests/support/TempDir.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/WaveFile.h"

namespace {

int linesWith(const std::string& text, const std::string& fragment) {
    std::istringstream lines(text);
    int n = 0;
    for (std::string line; std::getline(lines, line);) n += line.find(fragment) != std::string::npos;
    return n;
}

// The first frame the sound log gives to an effect, or -1.
long firstEffectFrame(const std::string& log) {
    std::istringstream lines(log);
    long frame;
    std::string kind, name;
    while (lines >> frame >> kind >> name)
        if (kind == "effect") return frame;
    return -1;
}

// The stretches of the wave that are heard and that are silent, in tenths of a second: the first stretch
// is heard, and they alternate from there.
std::vector<int> heardAndSilent(const WaveFile& wave) {
    const float step = 0.1f;
    std::vector<int> stretches;
    bool heard = false;
    for (float at = 0.f; at < wave.samples.size() / static_cast<float>(wave.rate); at += step) {
        const bool now = WaveFile::rms(wave.between(at, at + step)) > 0.005f;
        if (stretches.empty() && !now) continue;
        if (stretches.empty() || now != heard) stretches.push_back(0);
        heard = now;
        ++stretches.back();
    }
    return stretches;
}

class HostSoundTest : public ::testing::Test {
protected:
    void TearDown() override {
        unsetenv("ALSOFT_CONF");
        unsetenv("ALSOFT_DRIVERS");
        eng::Store::get()->close();
    }
    // The script in a window under a display of its own, its sound written to the folder's out.wav and
    // its sound log to sounds.txt.
    Launch playInWindow(const std::string& script, long frames, const std::string& extra = "") {
        writeSoundToWave(dir.file("alsoft.conf"), dir.file("out.wav"));
        VirtualDisplay display(1280, 1100);
        if (!display.ready()) return Launch{-1, "", display.error()};
        return launch("--window --data " + dir.file("data") + " --frames " + std::to_string(frames) +
                      " --sounds " + dir.file("sounds.txt") + " --input " + inputScript(script) + " " + extra);
    }
    TempDir dir;
};

// A machine with no sound card: one line says so, and the game plays on.
TEST_F(HostSoundTest, WithNoSoundDeviceTheHostWarnsOnceAndPlaysOnSilently) {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    const Launch run = launch("--data " + dir.file("data") + " --no-draw --frames 30 --audio openal");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(summaryValue(run.out, "frames"), 30) << run.out;
    EXPECT_EQ(linesWith(run.err, "no sound"), 1) << run.err;
    EXPECT_EQ(linesWith(run.err, "ALSA"), 0) << run.err;
}

// The wave writer's file that cannot be written is named in the host's one line, the library's own log kept
// off the terminal.
TEST_F(HostSoundTest, AWaveFileThatCannotBeWrittenIsNamed) {
    const std::string wave = dir.file("no-such-folder/out.wav");
    writeSoundToWave(dir.file("alsoft.conf"), wave);
    const Launch run = launch("--data " + dir.file("data") + " --no-draw --frames 5 --audio openal");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(linesWith(run.err, "no sound"), 1) << run.err;
    EXPECT_EQ(linesWith(run.err, "'" + wave + "'"), 1) << run.err;
    EXPECT_EQ(linesWith(run.err, "AL lib"), 0) << run.err;
}

// A device that gives fewer sources than the game would take plays with those it gives, and the music
// starts on it.
TEST_F(HostSoundTest, ADeviceWithFewSourcesStillPlays) {
    writeSoundToWave(dir.file("alsoft.conf"), dir.file("out.wav"), "sources = 8\n");
    const Launch run = launch("--data " + dir.file("data") + " --no-draw --frames 130 --audio openal --sounds " +
                              dir.file("sounds.txt"));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(linesWith(run.err, "no sound"), 0) << run.err;
    EXPECT_EQ(linesWith(readFile(dir.file("sounds.txt")), "music music_menu.OGG"), 1);
}

// A sound log that cannot be written (a full disk) is said, and the run's status says it failed.
TEST_F(HostSoundTest, ASoundLogThatCannotBeWrittenIsSaidAndFailsTheRun) {
    const Launch run = launch("--data " + dir.file("data") + " --no-draw --frames 130 --sounds /dev/full");
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_EQ(summaryValue(run.out, "frames"), 130) << run.out;
    EXPECT_EQ(linesWith(run.err, "cannot write the sound log /dev/full"), 1) << run.err;
}

// A window plays audibly by default. Its frames are never shorter than 1/60 s, so the frame at which
// the log says the first effect started is at least that many sixtieths of a second into the output.
TEST_F(HostSoundTest, AWindowsEffectsAreHeardAfterTheyStart) {
    const Launch run = playInWindow("ten-jumps.txt", 240);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(linesWith(run.err, "no sound"), 0) << run.err;
    const long first = firstEffectFrame(readFile(dir.file("sounds.txt")));
    ASSERT_GT(first, 0) << readFile(dir.file("sounds.txt"));
    WaveFile wave;
    ASSERT_TRUE(wave.load(dir.file("out.wav")));
    const float startsAfter = first / 60.f;
    ASSERT_GT(wave.samples.size(), static_cast<size_t>((startsAfter + 0.2f) * wave.rate));
    EXPECT_GT(WaveFile::rms(wave.between(startsAfter, startsAfter + 60.f)), 0.01f);
}

// The splash's menu music is heard from when it starts (frame 124) to the start screen (frame 370) and
// on (its 276 frames last at least 4.6 s), the five seconds in the background are silent, and the music
// goes on after them.
TEST_F(HostSoundTest, TheSplashsMusicIsHeardAndTheBackgroundIsSilent) {
    const Launch run = playInWindow("window-background-sound.txt", 800, "--no-jvm");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(readFile(dir.file("sounds.txt")).find("124 music music_menu.OGG"), std::string::npos)
        << readFile(dir.file("sounds.txt"));
    WaveFile wave;
    ASSERT_TRUE(wave.load(dir.file("out.wav")));
    const std::vector<int> stretches = heardAndSilent(wave);
    ASSERT_GE(stretches.size(), 3u) << testing::PrintToString(stretches);
    EXPECT_GE(stretches[0], 40) << "heard from the splash on: " << testing::PrintToString(stretches);
    EXPECT_GE(stretches[1], 40) << "silent in the background: " << testing::PrintToString(stretches);
    EXPECT_GE(stretches[2], 10) << "heard again: " << testing::PrintToString(stretches);
}

} // namespace
