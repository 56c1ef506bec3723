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

class HostSoundTest : public ::testing::Test {
protected:
    void TearDown() override {
        unsetenv("ALSOFT_CONF");
        unsetenv("ALSOFT_DRIVERS");
        eng::Store::get()->close();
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
    writeSoundToWave(dir.file("alsoft.conf"), dir.file("out.wav"));
    VirtualDisplay display(1280, 1100);
    ASSERT_TRUE(display.ready()) << display.error();
    const Launch run = launch("--window --data " + dir.file("data") + " --frames 240 --sounds " +
                              dir.file("sounds.txt") + " --input " + inputScript("ten-jumps.txt"));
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

} // namespace
