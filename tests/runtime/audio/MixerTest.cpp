/*
 * Checks the mixer's bookkeeping without any sound: which files are loaded, which handles are
 * given out, the music's state and the levels. The mixer's default output is a recorder, so tests
 * drive the mixer and then compare the calls that reached the recorder, in order. Clearing the
 * recorder separates a test's preparation from the part it checks. Setting a null output installs
 * a new recorder, which is also how a test returns to a fresh start.
 */
#include "runtime/audio/Mixer.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include "runtime/audio/Recorder.h"
#include "runtime/engine/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using Call = snd::Recorder::Call;

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files only have to exist, as the recorder does not decode them; one byte is enough.
        for (const char* name : {"hit.OGG", "jump.OGG", "menu.OGG", "river.OGG"})
            std::ofstream(assets.file(name)) << "x";
        eng::Files::get()->setResourceRoot(assets.path());
    }
    void TearDown() override {
        // Deleting the mixer makes the next test begin with a new one, with no files loaded and no
        // music.
        delete snd::Mixer::get();
        eng::Files::get()->setResourceRoot("");
    }

    snd::Mixer* mixer() { return snd::Mixer::get(); }
    // The recorder belongs to the current output, so it is fetched anew on each use; a pointer
    // kept across setOutput would dangle. It is null while another kind of output is set.
    snd::Recorder* rec() { return mixer()->getRecorder(); }
    std::vector<Call::Kind> kinds() const {
        std::vector<Call::Kind> out;
        for (const Call& c : snd::Mixer::get()->getRecorder()->calls()) out.push_back(c.kind);
        return out;
    }

    TempDir assets;
    LogCapture log;
};

TEST_F(MixerTest, AFileIsLoadedOnceAndEffectsLoadWhatWasNotPreloaded) {
    EXPECT_TRUE(mixer()->loadEffect("hit.OGG"));
    EXPECT_TRUE(mixer()->loadEffect("hit.OGG"));
    EXPECT_TRUE(mixer()->loadMusic("menu.OGG"));
    EXPECT_TRUE(mixer()->isLoaded("hit.OGG"));
    EXPECT_FALSE(mixer()->isLoaded("jump.OGG"));
    const int first = mixer()->startEffect("hit.OGG", false, 1.f, 1.f);
    const int second = mixer()->startEffect("jump.OGG", false, 1.f, 1.f);
    // The second load of "hit.OGG" and its start add no further load, while "jump.OGG" is loaded
    // by its first start.
    EXPECT_EQ(kinds(), (std::vector<Call::Kind>{Call::LoadEffect, Call::LoadMusic, Call::StartEffect,
                                                Call::LoadEffect, Call::StartEffect}));
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_EQ(rec()->calls()[0].path, assets.file("hit.OGG"));
    EXPECT_EQ(rec()->calls()[0].fileName(), "hit.OGG");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(MixerTest, AMissingFileIsRefusedWithAWarning) {
    EXPECT_FALSE(mixer()->loadEffect("gone.OGG"));
    EXPECT_FALSE(mixer()->loadMusic("gone.OGG"));
    EXPECT_LT(mixer()->startEffect("gone.OGG", true, 1.f, 1.f), 0);
    EXPECT_LT(mixer()->startEffect("", false, 1.f, 1.f), 0);
    EXPECT_FALSE(mixer()->startMusic("gone.OGG"));
    EXPECT_EQ(mixer()->getMusicState(), snd::Mixer::MusicStopped);
    // Missing files are turned away before the output hears of them, so not even a load is
    // recorded.
    EXPECT_TRUE(rec()->calls().empty());
    // Five requests fail above, and each one logs a single line.
    EXPECT_EQ(log.lines().size(), 5u);
    EXPECT_TRUE(log.contains("no effect file \"gone.OGG\""));
    EXPECT_TRUE(log.contains("no music file \"gone.OGG\""));
}

TEST_F(MixerTest, AnEffectKeepsItsLoopPitchAndGainAndAnyPitchIsTaken) {
    const struct {
        bool loop;
        float pitch;
        float gain;
    } cases[] = {{false, 1.f, 1.f}, {true, 0.5f, 0.25f}, {false, 2.75f, 0.f}, {true, 0.f, 1.f}, {false, -3.f, 1.f}};
    for (const auto& c : cases) {
        rec()->clear();
        const int handle = mixer()->startEffect("hit.OGG", c.loop, c.pitch, c.gain);
        // Only starts are looked at, because the first round also records the load of the file.
        const std::vector<Call> started = rec()->callsOf(Call::StartEffect);
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].handle, handle);
        EXPECT_EQ(started[0].params.loop, c.loop);
        EXPECT_EQ(started[0].params.pitch, c.pitch);
        EXPECT_EQ(started[0].params.gain, c.gain);
    }
}

TEST_F(MixerTest, OnlyHandlesOfPlayedEffectsReachTheOutput) {
    const int handle = mixer()->startEffect("hit.OGG", true, 1.f, 1.f);
    rec()->clear();
    // A failed start answers a negative handle, so callers may hand it back without a check;
    // neither it nor 0 may reach the output.
    mixer()->haltEffect(-1);
    mixer()->haltEffect(0);
    mixer()->haltEffect(handle);
    ASSERT_EQ(kinds(), std::vector<Call::Kind>{Call::HaltEffect});
    EXPECT_EQ(rec()->calls()[0].handle, handle);
}

TEST_F(MixerTest, MusicPausesResumesAndStopsOnlyFromTheStateThatAllowsIt) {
    // Without music, all three calls must leave the output alone.
    mixer()->pauseMusic();
    mixer()->resumeMusic();
    mixer()->haltMusic(true);
    EXPECT_TRUE(rec()->calls().empty());

    ASSERT_TRUE(mixer()->startMusic("menu.OGG"));
    EXPECT_EQ(mixer()->getMusicState(), snd::Mixer::MusicPlaying);
    EXPECT_EQ(mixer()->getMusicName(), "menu.OGG");
    // Resuming while playing and pausing a second time are dropped, so the list below holds one
    // pause and one resume.
    mixer()->resumeMusic();
    mixer()->pauseMusic();
    mixer()->pauseMusic();
    EXPECT_EQ(mixer()->getMusicState(), snd::Mixer::MusicPaused);
    mixer()->resumeMusic();
    EXPECT_EQ(kinds(), (std::vector<Call::Kind>{Call::LoadMusic, Call::StartMusic, Call::PauseMusic,
                                                Call::ResumeMusic}));

    // Halting without release keeps the file loaded, so the next start needs no load. Halting with
    // release forgets it, so the third start loads again, which makes two loads in all.
    mixer()->haltMusic(false);
    EXPECT_EQ(mixer()->getMusicState(), snd::Mixer::MusicStopped);
    EXPECT_EQ(mixer()->getMusicName(), "");
    EXPECT_TRUE(mixer()->isLoaded("menu.OGG"));
    ASSERT_TRUE(mixer()->startMusic("menu.OGG"));
    mixer()->haltMusic(true);
    EXPECT_FALSE(mixer()->isLoaded("menu.OGG"));
    ASSERT_TRUE(mixer()->startMusic("menu.OGG"));
    EXPECT_EQ(rec()->callsOf(Call::LoadMusic).size(), 2u);
    const std::vector<Call> halts = rec()->callsOf(Call::HaltMusic);
    ASSERT_EQ(halts.size(), 2u);
    EXPECT_FALSE(halts[0].release);
    EXPECT_TRUE(halts[1].release);
}

// The background holds the output's music; the game's own pause and resume meanwhile only change what
// the return brings back, and music started meanwhile waits too.
TEST_F(MixerTest, TheBackgroundHoldsTheMusicAndTheReturnPlaysWhatTheGameWants) {
    using K = std::vector<Call::Kind>;
    struct Case {
        const char* what;
        std::function<void(snd::Mixer*)> meanwhile;
        K output; // after the music started
        snd::Mixer::MusicState after;
    };
    // Suspending sends the first pause in each row. If the game pauses meanwhile, the return sends
    // no resume. New music is loaded and started but paused at once, and the resume on return is
    // what lets it be heard.
    const Case cases[] = {
        {"nothing", [](snd::Mixer*) {}, K{Call::PauseMusic, Call::ResumeMusic}, snd::Mixer::MusicPlaying},
        {"the game pauses", [](snd::Mixer* m) { m->pauseMusic(); }, K{Call::PauseMusic}, snd::Mixer::MusicPaused},
        {"the game pauses and resumes",
         [](snd::Mixer* m) {
             m->pauseMusic();
             m->resumeMusic();
         },
         K{Call::PauseMusic, Call::ResumeMusic}, snd::Mixer::MusicPlaying},
        {"new music", [](snd::Mixer* m) { m->startMusic("river.OGG"); },
         K{Call::PauseMusic, Call::LoadMusic, Call::StartMusic, Call::PauseMusic, Call::ResumeMusic},
         snd::Mixer::MusicPlaying},
    };
    for (const Case& c : cases) {
        // A fresh output drops the music and the loaded files of the previous case, so the cases
        // do not depend on their order.
        mixer()->setOutput(nullptr);
        ASSERT_TRUE(mixer()->startMusic("menu.OGG"));
        // The start of "menu.OGG" is preparation and must not show up in the expected calls.
        rec()->clear();
        mixer()->setSuspended(true);
        c.meanwhile(mixer());
        mixer()->setSuspended(false);
        EXPECT_EQ(kinds(), c.output) << c.what;
        EXPECT_EQ(mixer()->getMusicState(), c.after) << c.what;
    }
    // This also ends the music the last case left playing; otherwise the suspension would have
    // something to pause.
    mixer()->setOutput(nullptr);
    rec()->clear();
    mixer()->setSuspended(true);
    mixer()->setSuspended(false);
    EXPECT_TRUE(kinds().empty()) << "no music, nothing to hold";
}

TEST_F(MixerTest, NewMusicReplacesTheOldAndAMissingOneLeavesSilence) {
    ASSERT_TRUE(mixer()->startMusic("menu.OGG"));
    ASSERT_TRUE(mixer()->startMusic("river.OGG"));
    EXPECT_EQ(mixer()->getMusicName(), "river.OGG");
    // Replacing music reaches the output as a new start only, so an output has to drop the old
    // track by itself.
    EXPECT_TRUE(rec()->callsOf(Call::HaltMusic).empty());
    // A failed start does not fall back to the old track: the mixer halts it, which is the one
    // halt recorded.
    EXPECT_FALSE(mixer()->startMusic("gone.OGG"));
    EXPECT_EQ(mixer()->getMusicState(), snd::Mixer::MusicStopped);
    EXPECT_EQ(rec()->callsOf(Call::HaltMusic).size(), 1u);
}

TEST_F(MixerTest, LevelsAreClampedToZeroToOneWithAWarning) {
    // Out-of-range levels move to the nearest end. NaN has no nearest end, since its comparisons
    // are false, and is kept as 1.
    const struct {
        float asked;
        float kept;
        bool warned;
    } cases[] = {{0.5f, 0.5f, false}, {0.f, 0.f, false}, {1.f, 1.f, false},
                 {-0.2f, 0.f, true},  {1.5f, 1.f, true}, {std::nanf(""), 1.f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        log.clear();
        rec()->clear();
        mixer()->setEffectsLevel(c.asked);
        mixer()->setMusicLevel(c.asked);
        EXPECT_EQ(mixer()->getEffectsLevel(), c.kept);
        EXPECT_EQ(mixer()->getMusicLevel(), c.kept);
        // The output is told the level that was kept, not the one asked for. Each setter warns by
        // itself, hence two lines for a bad value.
        ASSERT_EQ(kinds(), (std::vector<Call::Kind>{Call::EffectsLevel, Call::MusicLevel}));
        EXPECT_EQ(rec()->calls()[0].level, c.kept);
        EXPECT_EQ(rec()->calls()[1].level, c.kept);
        EXPECT_EQ(log.lines().size(), c.warned ? 2u : 0u);
    }
}

// An output whose device refuses everything.
class BrokenOutput : public snd::Output {
public:
    bool loadEffect(const std::string&) override { return false; }
    bool loadMusic(const std::string&) override { return false; }
    bool startEffect(int, const std::string&, const snd::EffectParams&) override { return false; }
    void haltEffect(int) override {}
    bool startMusic(const std::string&) override { return false; }
    void pauseMusic() override {}
    void resumeMusic() override {}
    void haltMusic(bool) override {}
    void setEffectsLevel(float level) override { effectsLevel = level; }
    void setMusicLevel(float level) override { musicLevel = level; }

    // Both levels start at -1, outside the valid range, so a level that was not handed over cannot
    // pass for a real one.
    float effectsLevel = -1.f;
    float musicLevel = -1.f;
};

TEST_F(MixerTest, AnOutputThatFailsGivesFailuresAndANewOutputStartsFromTheLevels) {
    mixer()->loadEffect("hit.OGG");
    mixer()->setEffectsLevel(0.25f);
    // The mixer takes ownership; the raw pointer serves only to read the levels and is dead once
    // the output is replaced below.
    auto* broken = new BrokenOutput();
    mixer()->setOutput(std::unique_ptr<snd::Output>(broken));
    EXPECT_EQ(mixer()->getRecorder(), nullptr);
    // A new output receives the current levels when it is set: 0.25 as chosen above, and 1 for the
    // music, whose level was not changed.
    EXPECT_EQ(broken->effectsLevel, 0.25f);
    EXPECT_EQ(broken->musicLevel, 1.f);
    // Loaded files belong to an output, so the new one starts with none.
    EXPECT_FALSE(mixer()->isLoaded("hit.OGG"));
    log.clear();
    // The files exist this time, so the failure comes from the output itself, and each of the
    // three calls must still report it and log one line.
    EXPECT_LT(mixer()->startEffect("hit.OGG", false, 1.f, 1.f), 0);
    EXPECT_FALSE(mixer()->loadMusic("menu.OGG"));
    EXPECT_FALSE(mixer()->startMusic("menu.OGG"));
    EXPECT_EQ(log.lines().size(), 3u);

    mixer()->setOutput(nullptr);
    ASSERT_NE(rec(), nullptr);
    // The new recorder has heard nothing but the two levels; neither files nor music are carried
    // over.
    EXPECT_EQ(kinds(), (std::vector<Call::Kind>{Call::EffectsLevel, Call::MusicLevel}));
}

} // namespace
